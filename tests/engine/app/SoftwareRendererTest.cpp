// The window draws without multisampling by default where the GL rasterises on the processor, so the
// renderer names of software GLs must be told from those of graphics cards.
#include <gtest/gtest.h>

#include "engine/app/SoftwareRenderer.h"

namespace {

TEST(SoftwareRendererTest, SoftwareGlsAreToldFromGraphicsCards) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"GDI Generic", true},
        {"Microsoft Basic Render Driver", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6700 XT (radeonsi, navi22, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"virgl", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

}  // namespace
