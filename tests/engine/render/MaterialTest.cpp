// Materials: shared versus the renderer's own copy, template and file materials, shaders by name,
// global shader values.
#include "RenderFixture.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

using engine::Color;
using engine::Material;

namespace {

// Follows materials from the renderer that holds them down to the files, shaders and textures they
// are built from. Tests of bad input start a log capture before loading, then check both the
// message and the value used instead, since a faulty file still yields a usable object. Global
// shader values live outside any one material and stay set until the engine is reset.
class MaterialTest : public RenderTest {};

TEST_F(MaterialTest, OwnMaterialIsACopyTheSharedOneIsShared) {
    auto shared = std::make_shared<Material>(engine::Shader::Find("Unlit/Transparent"));
    engine::MeshRenderer* a = MakeBox("a", {0, 0, 0});
    engine::MeshRenderer* b = MakeBox("b", {0, 0, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first call to material() copies the shared material and later calls return that same
    // copy, so the renderer can be recoloured without touching the others.
    engine::Material* own = a->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own, a->material()) << "made once";
    EXPECT_EQ(own->shader()->name(), "Unlit/Transparent");
    own->SetColor(Color::red());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::white());
    // This writes to the one object behind shared, so the change shows there; a's copy was taken
    // earlier and stays red.
    b->sharedMaterial()->SetColor(Color::green());
    EXPECT_EQ(shared->color(), Color::green());
    EXPECT_EQ(a->material()->color(), Color::red());

    engine::MeshRenderer* bare = MakeBox("bare", {0, 0, 0});
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
    // With nothing to copy, material() still returns a material, using the Diffuse shader, where
    // sharedMaterial() gave null.
    EXPECT_EQ(bare->material()->shader()->name(), "Diffuse");
}

TEST_F(MaterialTest, TemplateMaterialsAreSharedByEveryCopyAndFilesLoadWithTheirTextures) {
    engine::GameObject* one = engine::Instantiate("Templates/Barrel");
    engine::GameObject* two = engine::Instantiate("Templates/Barrel");
    auto* r1 = one->GetComponent<engine::MeshRenderer>();
    auto* r2 = two->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(r1->sharedMaterial(), nullptr);
    // Compares pointers, not contents: changing the shared material through one barrel changes the
    // other as well.
    EXPECT_EQ(r1->sharedMaterial(), r2->sharedMaterial());
    EXPECT_EQ(r1->sharedMaterial()->color(), Color::blue());
    EXPECT_EQ(one->GetComponent<engine::MeshFilter>()->shape(), "cylinder");

    engine::LogCapture log;
    engine::GameObject* lamp = engine::Instantiate("Templates/Lamp");
    auto* r = lamp->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(log.Contains("Templates/Lamp")) << "the missing material names the template";
    EXPECT_TRUE(log.Contains("Materials/Missing"));
    EXPECT_TRUE(log.Contains("unknown shape teapot"));
    EXPECT_TRUE(r->sharedMaterials().empty()) << "a list with a missing entry is refused whole";

    auto crate = engine::Resources::Load<Material>("Materials/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name(), "Crate");
    // Six hex digits without alpha: red 255, green 128, blue 0.
    EXPECT_EQ(crate->color().ToHex(), "ff8000");
    ASSERT_NE(crate->mainTexture(), nullptr);
    EXPECT_EQ(crate->mainTexture()->width(), 64);
    EXPECT_FLOAT_EQ(crate->GetFloat("_IsExistLightProbe"), 1.0f);
}

TEST_F(MaterialTest, BadMaterialFilesAreLoggedKeyByKeyAndFallBackToDiffuse) {
    engine::LogCapture log;
    // A file full of mistakes still loads; each bad key is reported by itself and does not stop
    // the reading of the next.
    auto bad = engine::Resources::Load<Material>("Materials/Bad");
    ASSERT_NE(bad, nullptr);
    // Messages about a key start with the material's path, and a nested value is given with its
    // parent, as in floats._X.
    for (const char* line :
         {"Materials/Bad: shader: unknown shader \"Fancy/Glass\"", "Materials/Bad: color",
          "Materials/Bad: floats._X", "Materials/Bad: shine: unknown key", "missing texture Texture/none"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_EQ(bad->shader()->name(), "Diffuse");
    EXPECT_EQ(bad->mainTexture(), nullptr);
}

TEST_F(MaterialTest, ShadersByNamePropertiesAndGlobalValues) {
    engine::LogCapture log;
    EXPECT_NE(engine::Shader::Find("Mobile/Diffuse"), nullptr);
    // A direct lookup of an unknown name returns null and logs it, unlike a material file, which
    // falls back to Diffuse.
    EXPECT_EQ(engine::Shader::Find("Nope/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("unknown shader Nope/Nothing"));
    EXPECT_EQ(engine::Resources::Load<engine::Shader>("NpcSneakAndMobileDiffuse")->name(),
              "NpcSneakAndMobileDiffuse");

    Material diffuse;
    EXPECT_TRUE(diffuse.HasProperty("_Color"));
    EXPECT_FALSE(diffuse.HasProperty("_TintColor"));
    // Setting a value makes the name count as a property of this material from then on.
    diffuse.SetFloat("_Glow", 2);
    EXPECT_TRUE(diffuse.HasProperty("_Glow"));

    // The name is taken from the quoted text in the source and registered, so Find returns the
    // very same shader object.
    auto shadow = Material::FromShaderSource("Shader \"Hidden/ShadowMat\" { Properties { } SubShader { } }");
    EXPECT_EQ(shadow->shader(), engine::Shader::Find("Hidden/ShadowMat"));
    // Reading a colour tries the material's own value, then the global one, then falls back to
    // clear. The lines below walk through this: clear while neither is set, 0.3 once the global
    // is, black once the material has its own.
    EXPECT_EQ(shadow->GetColor("_ShadowLightness"), Color::clear());
    engine::Shader::SetGlobalColor("_ShadowLightness", {0.3f, 0.3f, 0.3f, 0});
    EXPECT_FLOAT_EQ(shadow->GetColor("_ShadowLightness").r, 0.3f) << "unset values read the global one";
    shadow->SetColor("_ShadowLightness", Color::black());
    EXPECT_EQ(shadow->GetColor("_ShadowLightness"), Color::black());
    auto own = Material::FromShaderSource("Shader \"Hidden/MyOwn\" { }");
    EXPECT_EQ(own->shader()->name(), "Hidden/MyOwn");

    // Without this clearing, a global set by one test would show up in the unset values of the
    // next.
    engine::Engine::Reset();
    EXPECT_EQ(engine::Shader::GetGlobalColor("_ShadowLightness"), Color::clear()) << "reset forgets globals";
}

TEST_F(MaterialTest, TexturesFromImagesOrMetadata) {
    auto png = engine::Resources::Load<engine::Texture>("Texture/SpecialEffects_saoMiaoQuYuA");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 4);
    EXPECT_EQ(png->height(), 2);
    // A texture read from an image keeps its file; one known only by its metadata has a size but
    // an empty file.
    EXPECT_FALSE(png->file().empty());
    auto meta = engine::Resources::Load<engine::Texture>("Texture/crate");
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->height(), 32);
    EXPECT_TRUE(meta->file().empty());
}

// Numbers that do not fit their field are logged and leave the field at its default.
TEST_F(MaterialTest, NumbersOutOfRangeAreLoggedAndKeepTheDefault) {
    engine::LogCapture log;
    auto huge = engine::Resources::Load<Material>("Materials/Huge");
    ASSERT_NE(huge, nullptr);
    EXPECT_TRUE(log.Contains("Materials/Huge: renderQueue"));
    EXPECT_TRUE(log.Contains("Materials/Huge: floats._Shine"));
    // Compared with a fresh Diffuse material rather than a fixed number, so the test holds if the
    // default queue changes.
    EXPECT_EQ(huge->renderQueue(), Material(engine::Shader::Find("Diffuse")).renderQueue());
    // The refused number is not stored at all, while _Kept from the same file is: refusal goes
    // value by value.
    EXPECT_FALSE(huge->HasProperty("_Shine"));
    EXPECT_FLOAT_EQ(huge->GetFloat("_Kept"), 0.5f);

    auto texture = engine::Resources::Load<engine::Texture>("Texture/huge");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(log.Contains("Texture/huge: width"));
    // Only the width is dropped, to 0; the texture still loads and keeps its valid height.
    EXPECT_EQ(texture->width(), 0);
    EXPECT_EQ(texture->height(), 32);
}

}  // namespace
