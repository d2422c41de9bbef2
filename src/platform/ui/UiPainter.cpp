/*
 * Moves each shape from element space to screen pixels, then queues its convex pieces for drawing.
 */
#include "platform/ui/UiPainter.h"

namespace platform {

void UiPainter::AddShape(Shape shape) {
    UiShapes::Transform(shape, layout_.toCanvas, scale_);
    for (const ConvexPiece& piece : shape) {
        out_.AddConvex(piece.points, piece.color);
    }
}

}  // namespace platform
