#include "platform/core/Engine.h"
int main() { platform::Engine e; for (int i = 0; i < 3; ++i) e.Step(0.016f); }
