/*
 * Copies every authored property whatever the shader, so a later SetShader finds the values it
 * needs already in place.
 */
#include "platform/render/MaterialDef.h"

namespace platform {

Material MaterialDef::Build() const {
    Material m(color, shader);
    m.SetColor("_TopColor", topColor);
    m.SetColor("_BottomColor", bottomColor);
    m.SetColor("_StripeColor", stripeColor);
    m.SetTextureScale("_MainTex", textureScale);
    m.SetTextureOffset("_MainTex", textureOffset);
    return m;
}

}  // namespace platform
