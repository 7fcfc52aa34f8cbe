/*
 * Draws a RenderList through OpenGL, keeping GPU copies of textures, meshes and render targets
 * under their objects' ids. BeginFrame sets the shared state and must come first, DrawCamera then
 * draws one camera's items, and EndFrame lays the text labels over the screen. Quads and small
 * meshes gather in a CPU vertex stream that is drawn whenever program, material, texture or
 * transparency changes; other meshes draw from their own buffers. Copies are refreshed when the
 * source's revision moves on and freed after long disuse. All of it needs the GL context to be
 * current.
 */
#include "engine/window/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/window/GlText.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

// One streamed vertex: position, normal, texture coordinate and colour, 12 floats or 48 bytes. The
// attribute offsets in the Impl constructor follow the field names, but the push_back calls fill
// the fields by position, so a new order here must be matched there.
struct Vertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
    float r, g, b, a;
};

// Attribute slots shared by every program. BuildProgram ties the shader names to them, which lets
// one vertex array serve whichever program is current.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUV = 2, kColor = 3 };

// Drawn by objects whose shader failed or is unknown: plain magenta, so the fault shows.
const char* const kErrorSource = R"(
#ifdef VERTEX
in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
void main() { gl_Position = u_ViewProj * u_Model * vec4(a_Position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 o_Color;
void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

// A material uniform found by Introspect. Default holds the value the shader itself starts with,
// sent when the material has none; Unit matters for samplers alone.
struct Property {
    std::string Name;
    GLenum Type = GL_FLOAT;
    GLint Location = -1;
    int Unit = 0;
    std::array<float, 4> Default{};
};

// A linked shader with its uniform locations. A location of -1 means the shader does not use that
// uniform, and GL ignores writes to it, so most of them are set without a check.
struct Program {
    std::string Name;
    GLuint Id = 0;
    GLint Model = -1, NormalMatrix = -1, ViewProj = -1, SunDirection = -1, SunColor = -1, Ambient = -1, Time = -1, CameraPosition = -1;
    GLint PointCount = -1, PointPosition = -1, PointColor = -1, PointRange = -1;
    std::vector<Property> Properties;
    // Reads no material property but the main colour and texture: small meshes are then put
    // into world space and streamed with the colour in their vertices, batched by texture.
    bool Batchable = false;
    uint64_t Stamp = 0;  // camera pass whose uniforms it holds
};

// The GL copy of a texture. Size, filter and revision describe the last upload, and TextureId
// compares them with the source to decide whether to upload again.
struct GpuTexture {
    GLuint Id = 0;
    uint64_t Revision = 0;
    int Width = 0, Height = 0;
    Texture::Filter Filter = Texture::Filter::Bilinear;
    uint64_t LastUsed = 0;
};

// The GL copy of a mesh. A Count of 0 is kept as a valid result, so a mesh with nothing to draw is
// not rebuilt on every call.
struct GpuMesh {
    std::vector<Vector3> Normals;  // the mesh's own or computed, for streaming it
    GLuint Vao = 0, Vbo = 0, Ebo = 0;
    GLsizei Count = 0;
    uint64_t Revision = 0;
    uint64_t LastUsed = 0;
};

// The framebuffer behind a render texture: Color can be sampled by later draws, while Depth is a
// renderbuffer used just for depth testing.
struct GpuTarget {
    GLuint Fbo = 0, Color = 0, Depth = 0;
    int Width = 0, Height = 0;
    uint64_t LastUsed = 0;
};

constexpr size_t kStreamedMeshVertices = 512;  // larger meshes draw from their own buffers
constexpr uint64_t kUnusedFrames = 600;  // a GPU copy unused this long is freed
// Room for 8192 quads of six vertices, 49152 in all. Being a multiple of three, a full stream also
// ends on a whole triangle.
constexpr size_t kStreamVertices = 6 * 8192;

// Compiles one stage out of a source that holds both, picked by the define. The version line must
// come first in GLSL, so the source may not bring its own; the line directive makes error messages
// count from the source's first line. On failure it adds to the log and returns 0.
GLuint CompileStage(GLenum stage, const std::string& source, const char* define, std::string& log) {
    const std::string text = std::string("#version 330 core\n#define ") + define + "\n#line 1\n" + source;
    const char* ptr = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &ptr, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // GL counts the closing null in the length and reports 0 when there is no log, so one byte
        // is kept at least. The loop below trims the null and any trailing newlines.
        std::string message(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, message.data());
        while (!message.empty() && (message.back() == '\0' || message.back() == '\n')) message.pop_back();
        log += std::string(define == std::string("VERTEX") ? "vertex: " : "fragment: ") + message;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Builds the program of one shader file; 0 with the compiler's message in `log` on failure.
GLuint BuildProgram(const std::string& source, std::string& log) {
    // Both stages are compiled before either result is looked at, so one load reports the errors
    // of both. If just one succeeds, it is deleted below.
    GLuint vs = CompileStage(GL_VERTEX_SHADER, source, "VERTEX", log);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, source, "FRAGMENT", log);
    if (vs == 0 || fs == 0) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations bound by name take effect at the next link, so these calls have to come before
    // glLinkProgram. Names the shader does not declare do no harm.
    glBindAttribLocation(program, kPosition, "a_Position");
    glBindAttribLocation(program, kNormal, "a_Normal");
    glBindAttribLocation(program, kUV, "a_UV");
    glBindAttribLocation(program, kColor, "a_Color");
    glBindFragDataLocation(program, 0, "o_Color");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string message(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, message.data());
        while (!message.empty() && (message.back() == '\0' || message.back() == '\n')) message.pop_back();
        log += "link: " + message;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Looks up the fixed uniforms and lists the material ones of a linked program. It changes the
// bound program without updating currentProgram, so BeginFrame resets that field after any reload.
void Introspect(Program& p) {
    p.Model = glGetUniformLocation(p.Id, "u_Model");
    p.NormalMatrix = glGetUniformLocation(p.Id, "u_NormalMatrix");
    p.ViewProj = glGetUniformLocation(p.Id, "u_ViewProj");
    p.SunDirection = glGetUniformLocation(p.Id, "u_SunDirection");
    p.SunColor = glGetUniformLocation(p.Id, "u_SunColor");
    p.Ambient = glGetUniformLocation(p.Id, "u_Ambient");
    p.PointCount = glGetUniformLocation(p.Id, "u_PointCount");
    p.PointPosition = glGetUniformLocation(p.Id, "u_PointPosition");
    p.PointColor = glGetUniformLocation(p.Id, "u_PointColor");
    p.PointRange = glGetUniformLocation(p.Id, "u_PointRange");
    p.Time = glGetUniformLocation(p.Id, "u_Time");
    p.CameraPosition = glGetUniformLocation(p.Id, "u_CameraPosition");
    GLint count = 0;
    glGetProgramiv(p.Id, GL_ACTIVE_UNIFORMS, &count);
    // The sampler units set below go to the program in use, so it has to be bound first.
    glUseProgram(p.Id);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.Id, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
        if (length <= 0 || name[0] != '_') continue;  // material properties start with '_'
        Property prop;
        prop.Name.assign(name, static_cast<size_t>(length));
        prop.Type = type;
        prop.Location = glGetUniformLocation(p.Id, name);
        if (type == GL_SAMPLER_2D) {
            // Samplers take units 0, 1, 2 and so on in the order GL lists them. The uniform is set
            // just this once; BindMaterial later binds its textures to the same units.
            prop.Unit = unit++;
            glUniform1i(prop.Location, prop.Unit);
        } else if (type == GL_FLOAT || type == GL_FLOAT_VEC2 || type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4) {
            // After linking, a uniform holds the initial value written in the shader, or zero. It
            // is read now, before any material overwrites it.
            glGetUniformfv(p.Id, prop.Location, prop.Default.data());
        } else {
            // Other types, such as matrices and integers, are left out of the list, so materials
            // cannot set them.
            continue;
        }
        p.Properties.push_back(std::move(prop));
    }
    // A streamed vertex can carry the main colour and the batch its texture, but nothing else that
    // differs between materials. A shader without material properties passes too, since all_of is
    // true for an empty list.
    p.Batchable = std::all_of(p.Properties.begin(), p.Properties.end(), [](const Property& prop) {
        return prop.Name == Material::MAIN_COLOR || prop.Name == Material::MAIN_TEXTURE;
    });
}

// Uploads bind on a unit no material uses, so a batch waiting to be drawn keeps its textures.
constexpr GLenum kUploadUnit = GL_TEXTURE0 + 15;

// Creates the GL texture on first use, then copies size, filter and pixels from the source. It
// leaves the upload unit active, so callers must choose their own unit before binding.
void Upload(const Texture& texture, GpuTexture& gpu) {
    if (gpu.Id == 0) glGenTextures(1, &gpu.Id);
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, gpu.Id);
    const GLint filter = texture.filterMode == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With an unchanged size the storage is rewritten in place. A new record has size 0 by 0,
    // which no texture that TextureId lets through can match, so its first upload always
    // allocates.
    if (texture.Width() == gpu.Width && texture.Height() == gpu.Height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.GetPixels32().data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.GetPixels32().data());
    }
    gpu.Width = texture.Width();
    gpu.Height = texture.Height();
    gpu.Filter = texture.filterMode;
    gpu.Revision = texture.Revision();
}

// The model matrix and, for normals, the inverse transpose of its upper 3x3 (computed here once
// per object rather than per vertex in the shader).
void SetModel(const Program& p, const Matrix4x4& model) {
    glUniformMatrix4fv(p.Model, 1, GL_FALSE, model.m);
    // Shaders that do not read the normal matrix are spared the inverse.
    if (p.NormalMatrix < 0) return;
    // The inverse transpose keeps normals at right angles to their surface under uneven scale.
    // With a scale of (2,1,1), the normal (1,1,0) becomes (0.5,1,0) and the tangent (1,-1,0)
    // becomes (2,-1,0); their dot product stays 0.
    const Matrix4x4 n = model.IsIdentity() ? model : model.Inverse().Transpose();
    // Takes the first three entries of each column of four, skipping indices 3, 7 and 11.
    const float m3[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
    glUniformMatrix3fv(p.NormalMatrix, 1, GL_FALSE, m3);
}

} // namespace

// All GL objects and the cached GL state. The standard, lastProgram and batchProgram pointers
// refer to entries of programs or to error: adding entries leaves them valid, but LoadShaders
// clears the map, so each is set again before it is next used.
struct GlRenderer::Impl {
    int width = 0;
    int height = 0;
    uint64_t frame = 0;
    // Raised for each camera and for the label pass. Raising comes before any drawing, so a newly
    // loaded program with stamp 0 is always out of date and gets its uniforms.
    uint64_t cameraStamp = 0;

    std::unordered_map<std::string, Program> programs;
    uint64_t shaderGeneration = 0;
    Program error;
    std::array<Program*, 6> standard{};  // by DrawKind
    std::vector<std::string> failed;
    // Shader names already logged as unknown, so that each is logged once per load.
    std::unordered_set<std::string> reportedMissing;
    const Material* lastMaterial = nullptr;
    Program* lastProgram = nullptr;

    std::unordered_map<uint64_t, GpuTexture> textures;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTarget> targets;
    // White stands in for a missing texture; dot does so for particles.
    GLuint white = 0;
    GLuint dot = 0;

    GLuint streamVao = 0, streamVbo = 0;
    std::vector<Vertex> stream;
    // The batch being streamed.
    Program* batchProgram = nullptr;
    const Material* batchMaterial = nullptr;
    GLuint batchTexture = 0;
    bool batchTransparent = false;

    // Mirrors the program bound in GL so that Use can skip needless switches. Code that calls
    // glUseProgram elsewhere must reset it.
    GLuint currentProgram = 0;
    const LightingDraw* lighting = nullptr;
    const CameraDraw* camera = nullptr;
    Matrix4x4 viewProjection = Matrix4x4::Identity();
    bool blending = false;

    GlText text;

    Impl();
    ~Impl();
    void LoadShaders();
    Program& ProgramFor(const DrawItem& item);
    void Use(Program& program);
    void BindMaterial(Program& program, const Material* material, GLuint mainTexture);
    GLuint TextureId(const Texture& texture);
    GpuTarget& TargetFor(RenderTexture& texture);
    const GpuMesh* MeshFor(const Mesh& mesh);
    void SetBlending(bool on);
    void Flush();
    void Begin(Program& program, const Material* material, GLuint texture, bool transparent);
    void Quad(const Vector3& bl, const Vector3& br, const Vector3& tl, const Vector3& tr, float u0, float v0, float u1,
              float v1, const Color& color, const Vector3& normal);
    void DrawItem(const engine::DrawItem& item);
    void DrawLabels(const RenderList& list);
    void Sweep();
};

GlRenderer::Impl::Impl() {
    glGenVertexArrays(1, &streamVao);
    glGenBuffers(1, &streamVbo);
    // The vertex array remembers which buffer each attribute reads, so streamVbo has to be bound
    // when the pointers are set. Flush can then give the same buffer new storage without setting
    // them again.
    glBindVertexArray(streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kStreamVertices * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, px)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, nx)));
    glEnableVertexAttribArray(kUV);
    glVertexAttribPointer(kUV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    stream.reserve(kStreamVertices);

    const uint32_t whitePixel = 0xffffffffu;
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);

    // A soft round dot: what a particle without a texture of its own looks like.
    constexpr int kDot = 32;
    std::vector<uint8_t> pixels(kDot * kDot * 4);
    for (int y = 0; y < kDot; ++y) {
        for (int x = 0; x < kDot; ++x) {
            // Maps pixel centres onto -1 to 1: column 0 lands at -0.96875 and column 31 at
            // 0.96875, which keeps the dot symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kDot * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kDot * 2.0f - 1.0f;
            // Opacity falls with distance from the centre and is clamped to 0 in the corners
            // beyond radius 1. Squaring it softens the rim: at distance 0.5, a is 0.5 and the
            // stored alpha is 63.
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = &pixels[static_cast<size_t>((y * kDot + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * a * 255.0f);
        }
    }
    glGenTextures(1, &dot);
    glBindTexture(GL_TEXTURE_2D, dot);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDot, kDot, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    LoadShaders();
}

// The GL context must still be current here. Names that were never created are 0, which the delete
// calls ignore.
GlRenderer::Impl::~Impl() {
    for (auto& [name, p] : programs) glDeleteProgram(p.Id);
    if (error.Id) glDeleteProgram(error.Id);
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.Id);
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.Vao);
        glDeleteBuffers(1, &m.Vbo);
        glDeleteBuffers(1, &m.Ebo);
    }
    for (auto& [id, t] : targets) {
        glDeleteFramebuffers(1, &t.Fbo);
        glDeleteTextures(1, &t.Color);
        glDeleteRenderbuffers(1, &t.Depth);
    }
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &dot);
    glDeleteBuffers(1, &streamVbo);
    glDeleteVertexArrays(1, &streamVao);
}

// Drops every program and builds them anew from the library. The generation is noted before the
// sources are read, so a later bump makes the next BeginFrame load again. Clearing the lists lets
// names that are still missing be logged once more.
void GlRenderer::Impl::LoadShaders() {
    shaderGeneration = ShaderLibrary::Generation();
    for (auto& [name, p] : programs) glDeleteProgram(p.Id);
    programs.clear();
    failed.clear();
    reportedMissing.clear();
    if (error.Id) glDeleteProgram(error.Id);
    error = Program();
    std::string log;
    error.Name = "Error";
    error.Id = BuildProgram(kErrorSource, log);
    if (error.Id) Introspect(error);
    for (ShaderLibrary::Source& source : ShaderLibrary::ReadAll()) {
        log.clear();
        GLuint id = BuildProgram(source.Text, log);
        if (id == 0) {
            // Once, at start: the objects that name it draw in the error colour from then on.
            Log::Error("Shader '" + source.Name + "' (" + source.Path + ") did not compile: " + log);
            failed.push_back(source.Name);
            continue;
        }
        Program& p = programs[source.Name];
        // When two sources share a name, the later one that compiles replaces the earlier, whose
        // program is freed first.
        if (p.Id) glDeleteProgram(p.Id);
        p = Program();
        p.Name = source.Name;
        p.Id = id;
        Introspect(p);
    }
    // ProgramFor indexes this by the item's kind, so the order has to follow DrawKind. A name that
    // did not load falls back to the error program, so no entry stays null.
    static constexpr std::array<const char*, 6> kStandard = {"Lit", "Sprite", "Tilemap", "Text", "Particle", "Unlit"};
    for (size_t i = 0; i < kStandard.size(); ++i) {
        auto it = programs.find(kStandard[i]);
        standard[i] = it != programs.end() ? &it->second : &error;
    }
}

// Picks the program for an item: the standard one of its kind when it has no material or the
// material names no shader, otherwise the one named, or the error program if that is not loaded.
Program& GlRenderer::Impl::ProgramFor(const engine::DrawItem& item) {
    const Material* material = item.MaterialData;
    if (material == nullptr || material->ShaderName.empty()) return *standard[static_cast<size_t>(item.Kind)];
    // Consecutive items often share a material, so the last lookup is kept to save hashing the
    // name. A ShaderName changed in between is seen once another material comes along or the next
    // frame begins.
    if (material == lastMaterial && lastProgram) return *lastProgram;
    Program* program = &error;
    auto it = programs.find(material->ShaderName);
    if (it != programs.end()) {
        program = &it->second;
    } else if (std::find(failed.begin(), failed.end(), material->ShaderName) == failed.end() &&
               reportedMissing.insert(material->ShaderName).second) {
        // Reached once per name, because insert reports true only for a new entry. Shaders that
        // failed to compile are passed over, as LoadShaders has already logged them.
        Log::Error("Shader '" + material->ShaderName + "' is not known; its objects draw in the error colour.");
    }
    lastMaterial = material;
    lastProgram = program;
    return *program;
}

// Makes a program current and, on its first use in a camera pass, sends the camera and light
// uniforms. The camera, viewProjection and lighting fields must be set before this is called.
void GlRenderer::Impl::Use(Program& p) {
    if (currentProgram != p.Id) {
        glUseProgram(p.Id);
        currentProgram = p.Id;
    }
    // Uniform values belong to the program object and survive a switch, so returning to a program
    // in the same pass costs no more than the bind.
    if (p.Stamp == cameraStamp) return;
    p.Stamp = cameraStamp;
    glUniformMatrix4fv(p.ViewProj, 1, GL_FALSE, viewProjection.m);
    // Streamed vertices are already in world space, so the model matrix rests at identity.
    // DrawItem puts it back after each mesh drawn from its own buffers.
    SetModel(p, Matrix4x4::Identity());
    const Vector3 sun = lighting->SunDirection;
    glUniform3f(p.SunDirection, sun.x, sun.y, sun.z);
    // Without a sun, a neutral grey keeps lit objects visible.
    const Color sunColor = lighting->HasSun ? lighting->SunColor : Color(0.85f, 0.85f, 0.85f, 1.0f);
    glUniform3f(p.SunColor, sunColor.r, sunColor.g, sunColor.b);
    glUniform3f(p.Ambient, lighting->Ambient.r, lighting->Ambient.g, lighting->Ambient.b);
    if (p.PointCount >= 0) {
        // Packs the lights as tight triples, so light 1 fills entries 3 to 5. PointCount may not
        // exceed MAX_POINT_LIGHTS, which sizes these arrays.
        float positions[3 * LightingDraw::MAX_POINT_LIGHTS], colours[3 * LightingDraw::MAX_POINT_LIGHTS];
        for (int i = 0; i < lighting->PointCount; ++i) {
            const Vector3& at = lighting->PointPosition[i];
            const Color& c = lighting->PointColor[i];
            positions[3 * i] = at.x, positions[3 * i + 1] = at.y, positions[3 * i + 2] = at.z;
            colours[3 * i] = c.r, colours[3 * i + 1] = c.g, colours[3 * i + 2] = c.b;
        }
        // Sent even when it is 0; otherwise the shader would go on using the count of an earlier
        // camera or frame.
        glUniform1i(p.PointCount, lighting->PointCount);
        if (lighting->PointCount > 0) {
            glUniform3fv(p.PointPosition, lighting->PointCount, positions);
            glUniform3fv(p.PointColor, lighting->PointCount, colours);
            glUniform1fv(p.PointRange, lighting->PointCount, lighting->PointRange);
        }
    }
    glUniform1f(p.Time, Time::GetTime());
    glUniform3f(p.CameraPosition, camera->Position.x, camera->Position.y, camera->Position.z);
}

// Sets every material property of the current program, including those the material lacks, because
// the program would otherwise keep the values of the material drawn before. A nonzero mainTexture
// overrides the material's main texture; 0 leaves the choice to the material.
void GlRenderer::Impl::BindMaterial(Program& p, const Material* m, GLuint mainTexture) {
    for (const Property& prop : p.Properties) {
        if (prop.Type == GL_SAMPLER_2D) {
            GLuint id = 0;
            if (mainTexture != 0 && prop.Name == Material::MAIN_TEXTURE) {
                id = mainTexture;
            } else if (m != nullptr) {
                if (const auto texture = m->GetTexture(prop.Name)) id = TextureId(*texture);
            }
            // The unit is selected after TextureId has run, since an upload there switches the
            // active unit.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(prop.Unit));
            glBindTexture(GL_TEXTURE_2D, id ? id : white);
            continue;
        }
        std::array<float, 4> v = prop.Default;
        if (m != nullptr) {
            if (prop.Type == GL_FLOAT) {
                if (m->HasFloat(prop.Name)) v[0] = m->GetFloat(prop.Name);
            } else {
                // The main colour answers to either of its two usual names.
                std::string_view name = prop.Name;
                // If a shader asks for _BaseColor and the material has just the main colour, the
                // second line swaps the name. If the material has neither, a request for the main
                // colour goes to _BaseColor and back again, and the shader's default stands.
                if (!m->HasProperty(name) && name == Material::MAIN_COLOR) name = "_BaseColor";
                if (!m->HasProperty(name) && name == "_BaseColor") name = Material::MAIN_COLOR;
                if (m->HasColor(name)) {
                    const Color c = m->GetColor(name);
                    v = {c.r, c.g, c.b, c.a};
                } else if (m->HasVector(name)) {
                    const Vector4 c = m->GetVector(name);
                    v = {c.x, c.y, c.z, c.w};
                }
            }
        }
        // The call has to match the declared size of the uniform, or GL raises an error and leaves
        // the value unchanged. Extra components in v are dropped.
        switch (prop.Type) {
        case GL_FLOAT: glUniform1f(prop.Location, v[0]); break;
        case GL_FLOAT_VEC2: glUniform2f(prop.Location, v[0], v[1]); break;
        case GL_FLOAT_VEC3: glUniform3f(prop.Location, v[0], v[1], v[2]); break;
        default: glUniform4f(prop.Location, v[0], v[1], v[2], v[3]); break;
        }
    }
}

// Gives the GL texture to sample for an engine texture, uploading it if the copy is out of date.
// Empty textures give white before any record is made for them.
GLuint GlRenderer::Impl::TextureId(const Texture& texture) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return white;
    // A render texture a camera drew into is sampled from the GPU; otherwise from its pixels.
    if (auto t = targets.find(texture.Id()); t != targets.end()) {
        // Sampling counts as use, so a target drawn once and then only shown is not swept away.
        t->second.LastUsed = frame;
        return t->second.Color;
    }
    // An unknown id gets an empty record here, whose Id of 0 forces the first upload.
    GpuTexture& gpu = textures[texture.Id()];
    if (gpu.Id == 0 || gpu.Revision != texture.Revision() || gpu.Filter != texture.filterMode ||
        gpu.Width != texture.Width() || gpu.Height != texture.Height()) {
        Upload(texture, gpu);
    }
    gpu.LastUsed = frame;
    return gpu.Id;
}

// Finds or builds the framebuffer for a render texture. After a resize the GL names stay the same
// but the storage is new, so the old picture is lost. The framebuffer is left bound only when it
// was rebuilt, so the caller binds it itself.
GpuTarget& GlRenderer::Impl::TargetFor(RenderTexture& texture) {
    GpuTarget& t = targets[texture.Id()];
    t.LastUsed = frame;
    if (t.Fbo != 0 && t.Width == texture.Width() && t.Height == texture.Height()) return t;
    if (t.Fbo == 0) {
        glGenFramebuffers(1, &t.Fbo);
        glGenTextures(1, &t.Color);
        glGenRenderbuffers(1, &t.Depth);
    }
    t.Width = texture.Width();
    t.Height = texture.Height();
    // Goes through the upload unit for the same reason as Upload: the textures of other units stay
    // bound.
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, t.Color);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width, t.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, t.Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.Width, t.Height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.Fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.Color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.Depth);
    return t;
}

// Returns the mesh's GL copy, rebuilt when its revision has moved, or null when it has no drawable
// triangle. The computed normals are kept as well, for DrawItem to stream. The pointer refers to a
// map entry and stays good until Sweep removes it.
const GpuMesh* GlRenderer::Impl::MeshFor(const Mesh& mesh) {
    GpuMesh& gpu = meshes[mesh.Id()];
    gpu.LastUsed = frame;
    if (gpu.Vao != 0 && gpu.Revision == mesh.Revision()) return gpu.Count > 0 ? &gpu : nullptr;
    if (gpu.Vao == 0) {
        glGenVertexArrays(1, &gpu.Vao);
        glGenBuffers(1, &gpu.Vbo);
        glGenBuffers(1, &gpu.Ebo);
    }
    gpu.Revision = mesh.Revision();
    const size_t n = mesh.vertices.size();
    // Normals a mesh lacks are the average of its faces'.
    std::vector<Vector3> normals = mesh.normals;
    // A normal list whose length differs from the vertex count is ignored as a whole and every
    // normal is computed.
    if (normals.size() != n) {
        normals.assign(n, Vector3::Zero());
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const auto a = static_cast<size_t>(mesh.triangles[i]), b = static_cast<size_t>(mesh.triangles[i + 1]),
                       c = static_cast<size_t>(mesh.triangles[i + 2]);
            // A negative index turns into a huge number in the cast, so this one test catches both
            // ends of the range.
            if (a >= n || b >= n || c >= n) continue;
            // The cross product is left unnormalised: its length is twice the triangle's area, so
            // larger faces pull harder on the shared normal. Right triangles with legs of 1 and 2
            // weigh 1 and 4.
            const Vector3 face = Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
        // Front faces wind clockwise seen from the front, so the cross product points at the viewer.
        for (Vector3& v : normals) v = v.Normalized();
    }
    gpu.Normals = normals;
    std::vector<float> data;
    // Eight floats per vertex: position, normal and texture coordinate. Colour is left out and
    // comes from a constant attribute.
    data.reserve(n * 8);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.vertices[i];
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0.0f, 0.0f);
        data.insert(data.end(), {p.x, p.y, p.z, normals[i].x, normals[i].y, normals[i].z, uv.x, uv.y});
    }
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles.size());
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // A triangle with an index out of range is dropped whole, which keeps the remaining
        // triples aligned and GL from reading past the vertex buffer.
        if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(a) >= n || static_cast<size_t>(b) >= n ||
            static_cast<size_t>(c) >= n) {
            continue;
        }
        indices.insert(indices.end(), {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
    }
    // The element buffer binding is stored in the bound vertex array, so the array is bound first
    // and unbound once everything is set. A waiting batch is not disturbed, because Flush binds
    // its own array and buffer.
    glBindVertexArray(gpu.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // 32 bytes per vertex, with the normal at byte 12 and the texture coordinate at byte 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kUV);
    glVertexAttribPointer(kUV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glDisableVertexAttribArray(kColor);  // reads the constant white below
    glBindVertexArray(0);
    gpu.Count = static_cast<GLsizei>(indices.size());
    return gpu.Count > 0 ? &gpu : nullptr;
}

// Turns blending and depth writes over together: transparent surfaces are still tested against
// depth but do not hide what is drawn after them. The early return relies on the field matching
// GL, which BeginFrame makes sure of.
void GlRenderer::Impl::SetBlending(bool on) {
    if (on == blending) return;
    blending = on;
    if (on) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// Draws the gathered vertices with whatever program, textures and blending are bound, so it must
// run before any of these change. The batch fields are kept, and more vertices can follow under
// the same state.
void GlRenderer::Impl::Flush() {
    // With no batch open there is no state these vertices belong to, so they are dropped.
    if (stream.empty() || batchProgram == nullptr) {
        stream.clear();
        return;
    }
    glBindVertexArray(streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
    // A fresh store of just this batch's size: the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.size() * sizeof(Vertex)), stream.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(stream.size()));
    stream.clear();
}

// Opens a batch or carries on with the current one when all four keys match and a quad still fits.
// Vertices may be added to the stream only after this call.
void GlRenderer::Impl::Begin(Program& program, const Material* material, GLuint texture, bool transparent) {
    if (&program == batchProgram && material == batchMaterial && texture == batchTexture &&
        transparent == batchTransparent && stream.size() + 6 <= kStreamVertices) {
        return;
    }
    // The old batch has to be drawn before the lines below replace its state.
    Flush();
    batchProgram = &program;
    batchMaterial = material;
    batchTexture = texture;
    batchTransparent = transparent;
    // Use comes before BindMaterial, because uniform calls write to the program that is current.
    Use(program);
    SetBlending(transparent);
    BindMaterial(program, material, texture);
}

// Adds a rectangle as two triangles that share the edge from top left to bottom right, each
// clockwise as seen from the front. The texture runs from (u0,v0) at the bottom left to (u1,v1) at
// the top right.
void GlRenderer::Impl::Quad(const Vector3& bl, const Vector3& br, const Vector3& tl, const Vector3& tr, float u0,
                            float v0, float u1, float v1, const Color& c, const Vector3& n) {
    // Begin makes room for one quad, but a particle system adds many after a single Begin, so a
    // full stream is drawn here and filled again in the same batch.
    if (stream.size() + 6 > kStreamVertices) {
        Flush();
    }
    auto vertex = [&](const Vector3& p, float u, float v) {
        stream.push_back({p.x, p.y, p.z, n.x, n.y, n.z, u, v, c.r, c.g, c.b, c.a});
    };
    vertex(bl, u0, v0);
    vertex(tl, u0, v1);
    vertex(br, u1, v0);
    vertex(tl, u0, v1);
    vertex(tr, u1, v1);
    vertex(br, u1, v0);
}

// Draws one item of the current camera pass. Everything but the larger or special-shader meshes
// ends up in the stream, so it may not reach GL until a later Flush.
void GlRenderer::Impl::DrawItem(const engine::DrawItem& item) {
    Program& program = ProgramFor(item);
    // Camera-facing items have no surface direction of their own, so their normal points back at
    // the viewer.
    const Vector3 facing = camera->Forward * -1.0f;
    switch (item.Kind) {
    case DrawKind::Mesh: {
        // Asked for even when the mesh is then streamed, since the streamed path reads its normals
        // from this copy.
        const GpuMesh* gpu = MeshFor(*item.MeshData);
        if (gpu == nullptr) return;
        const Mesh& mesh = *item.MeshData;
        if (program.Batchable && mesh.vertices.size() <= kStreamedMeshVertices &&
            mesh.triangles.size() < kStreamVertices) {
            const Material* m = item.MaterialData;
            Color colour = Color::White();
            if (m != nullptr) {
                if (m->HasColor(Material::MAIN_COLOR)) colour = m->GetColor(Material::MAIN_COLOR);
                else if (m->HasColor("_BaseColor")) colour = m->GetColor("_BaseColor");
            }
            const auto texture = m ? m->MainTexture() : nullptr;
            // The material is passed as null and its colour goes into the vertices, so meshes of
            // different colours but the same texture share a batch. BindMaterial then sends the
            // shader's default colour.
            Begin(program, nullptr, texture ? TextureId(*texture) : white, item.Transparent);
            // The mesh has to go in as one piece. With 49000 vertices waiting, one of 300 would
            // pass 49152, so the stream is drawn first; the size test above ensures that it fits
            // afterwards.
            if (stream.size() + mesh.triangles.size() > kStreamVertices) Flush();
            const Matrix4x4 normalMatrix = item.Matrix.Inverse().Transpose();
            // Ignores indices left over after the last full triangle: of 10, it uses 9.
            const size_t count = mesh.triangles.size() - mesh.triangles.size() % 3;
            for (size_t i = 0; i < count; ++i) {
                const auto v = static_cast<size_t>(mesh.triangles[i]);
                if (v >= mesh.vertices.size()) continue;
                const Vector3 p = item.Matrix.MultiplyPoint3x4(mesh.vertices[v]);
                const Vector3 normal = normalMatrix.MultiplyVector(gpu->Normals[v]);
                const Vector2 uv = v < mesh.uv.size() ? mesh.uv[v] : Vector2(0.0f, 0.0f);
                stream.push_back({p.x, p.y, p.z, normal.x, normal.y, normal.z, uv.x, uv.y, colour.r, colour.g, colour.b,
                                  colour.a});
            }
            return;
        }
        // Whatever is waiting is drawn first, so items reach the screen in list order, which
        // blending depends on.
        Flush();
        batchProgram = nullptr;  // the next streamed item starts its own batch
        Use(program);
        SetBlending(item.Transparent);
        // The 0 leaves the main texture to the material.
        BindMaterial(program, item.MaterialData, 0);
        SetModel(program, item.Matrix);
        glBindVertexArray(gpu->Vao);
        glDrawElements(GL_TRIANGLES, gpu->Count, GL_UNSIGNED_INT, nullptr);
        SetModel(program, Matrix4x4::Identity());  // streamed items are in world space
        return;
    }
    case DrawKind::Sprite:
    case DrawKind::Tile: {
        const Sprite& sprite = *item.SpriteData;
        const auto& texture = sprite.GetTexture();
        Begin(program, item.MaterialData, texture ? TextureId(*texture) : white, true);
        const auto& v = sprite.Vertices();
        const auto& uv = sprite.UV();
        // Four corners are needed, in the order bottom left, bottom right, top left, top right.
        if (v.size() < 4 || uv.size() < 4) return;
        // Flipping negates the coordinates before the matrix applies, so the sprite mirrors about
        // its own local origin and not about the middle of its picture.
        const float fx = item.FlipX ? -1.0f : 1.0f, fy = item.FlipY ? -1.0f : 1.0f;
        auto at = [&](size_t i) { return item.Matrix.MultiplyPoint3x4(Vector3(v[i].x * fx, v[i].y * fy, 0.0f)); };
        const Vector3 normal = item.Matrix.MultiplyVector(Vector3::Back()).Normalized();
        // Corners 0 and 3 lie opposite each other, so their coordinates give the whole texture
        // rectangle.
        Quad(at(0), at(1), at(2), at(3), uv[0].x, uv[0].y, uv[3].x, uv[3].y, item.Tint, normal);
        return;
    }
    case DrawKind::Decal: {
        const Material* m = item.MaterialData;
        const auto texture = m ? m->MainTexture() : nullptr;
        Begin(program, m, texture ? TextureId(*texture) : white, true);
        // A decal is a unit square around its origin; its size comes entirely from the matrix.
        auto at = [&](float x, float y) { return item.Matrix.MultiplyPoint3x4(Vector3(x, y, 0.0f)); };
        Quad(at(-0.5f, -0.5f), at(0.5f, -0.5f), at(-0.5f, 0.5f), at(0.5f, 0.5f), 0, 0, 1, 1, item.Tint, facing);
        return;
    }
    case DrawKind::Text: {
        const TextMesh& mesh = *item.Text;
        const GlText::Entry* entry = text.Find(mesh.Text);
        if (entry == nullptr) return;
        Begin(program, item.MaterialData, entry->texture, true);
        // 0.1 world units per font pixel, scaled by the character size.
        const float lineHeight = mesh.CharacterSize * static_cast<float>(mesh.FontSize > 0 ? mesh.FontSize : 16) * 0.1f;
        // World units per pixel of the rendered text. With a character size of 1 and a font size
        // of 20 a line is 2 units high; if LineSkip is 40, the scale is 0.05, and a text 200
        // pixels wide spans 10 units, 5 to each side.
        const float scale = lineHeight / static_cast<float>(text.LineSkip());
        const float w = static_cast<float>(entry->width) * scale * 0.5f;
        const float h = static_cast<float>(entry->height) * scale * 0.5f;
        auto at = [&](float x, float y) { return item.Matrix.MultiplyPoint3x4(Vector3(x, y, 0.0f)); };
        // Surface rows run from the top.
        Quad(at(-w, -h), at(w, -h), at(-w, h), at(w, h), 0, 1, 1, 0, item.Tint, facing);
        return;
    }
    case DrawKind::Particles: {
        const ParticleSystem& system = *item.Particles;
        const Material* m = item.MaterialData;
        const auto texture = m ? m->MainTexture() : nullptr;
        Begin(program, m, texture ? TextureId(*texture) : dot, true);
        // Particles are spread along the camera's right and up axes so that they face it at any
        // angle. The item's matrix moves their centres but does not scale their size.
        const Vector3 right = camera->Right, up = camera->Up;
        for (const Particle& p : system.Particles()) {
            const Vector3 centre = item.Matrix.MultiplyPoint3x4(p.Position);
            const float half = system.SizeAt(p) * 0.5f;
            const Vector3 r = right * half, u = up * half;
            Quad(centre - r - u, centre + r - u, centre - r + u, centre + r + u, 0, 0, 1, 1, system.ColorAt(p), facing);
        }
        return;
    }
    }
}

// Draws the labels in screen pixels, over whatever the cameras have left there. It uses the same
// batching as items, with its own projection and stamp.
void GlRenderer::Impl::DrawLabels(const RenderList& list) {
    if (list.Labels.empty()) return;
    // The last camera may have drawn into a texture, so the screen is bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    // A new stamp makes Use send the pixel projection below in place of the last camera's.
    ++cameraStamp;
    viewProjection = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    // Use reads a camera position, so a default camera stands in. It is static because the camera
    // field still points at it after the return.
    static const CameraDraw overlay;
    camera = &overlay;
    batchProgram = nullptr;
    Program& program = *standard[static_cast<size_t>(DrawKind::Text)];
    // Labels stack upwards from the lower quarter of the screen, centred.
    float y = static_cast<float>(height) * 0.25f;
    for (const TextLabel* label : list.Labels) {
        const GlText::Entry* entry = text.Find(label->Text);
        if (entry == nullptr) continue;
        Begin(program, nullptr, entry->texture, true);
        // Scales the text so that one line of the font is FontSize pixels high.
        const float scale = label->FontSize / static_cast<float>(text.LineSkip());
        const float w = static_cast<float>(entry->width) * scale * 0.5f;
        const float h = static_cast<float>(entry->height) * scale * 0.5f;
        const float x = static_cast<float>(width) * 0.5f;
        Quad({x - w, y - h, 0}, {x + w, y - h, 0}, {x - w, y + h, 0}, {x + w, y + h, 0}, 0, 1, 1, 0, label->TextColor,
             {0, 0, 1});
        // On a screen 720 pixels high the first label is centred at 180; with a font size of 20
        // the next sits at 210. Labels skipped above take up no room.
        y += label->FontSize * 1.5f;
    }
    // Has to come before depth testing returns, or the labels could be hidden by the scene.
    Flush();
    glEnable(GL_DEPTH_TEST);
}

// Frees GL copies that have gone unused. Their sources are untouched: a texture or mesh needed
// again is uploaded afresh, but a target comes back with empty storage.
void GlRenderer::Impl::Sweep() {
    // A copy last used in frame 100 is kept in frame 700 and is stale from 701. As sweeps come
    // every 256 frames, it may live up to 255 frames longer.
    auto stale = [this](uint64_t last) { return last + kUnusedFrames < frame; };
    for (auto it = textures.begin(); it != textures.end();) {
        if (!stale(it->second.LastUsed)) { ++it; continue; }
        glDeleteTextures(1, &it->second.Id);
        // erase returns the next entry, so the iterator is not advanced here as well.
        it = textures.erase(it);
    }
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (!stale(it->second.LastUsed)) { ++it; continue; }
        glDeleteVertexArrays(1, &it->second.Vao);
        glDeleteBuffers(1, &it->second.Vbo);
        glDeleteBuffers(1, &it->second.Ebo);
        it = meshes.erase(it);
    }
    for (auto it = targets.begin(); it != targets.end();) {
        if (!stale(it->second.LastUsed)) { ++it; continue; }
        glDeleteFramebuffers(1, &it->second.Fbo);
        glDeleteTextures(1, &it->second.Color);
        glDeleteRenderbuffers(1, &it->second.Depth);
        it = targets.erase(it);
    }
}

GlRenderer::GlRenderer() : m_impl(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
GlRenderer::~GlRenderer() = default;

void GlRenderer::SetScreenSize(int width, int height) noexcept {
    m_impl->width = width;
    m_impl->height = height;
}
int GlRenderer::ScreenWidth() const noexcept { return m_impl->width; }
int GlRenderer::ScreenHeight() const noexcept { return m_impl->height; }

// Prepares GL for a frame. The list must outlive the frame's DrawCamera and EndFrame calls,
// because a pointer to its lighting is kept.
void GlRenderer::BeginFrame(const RenderList& list) {
    Impl& r = *m_impl;
    // Comes before the resets below: a reload frees the programs that the cached pointers refer to
    // and leaves another one bound.
    if (r.shaderGeneration != ShaderLibrary::Generation()) r.LoadShaders();
    ++r.frame;
    if (r.frame % 256 == 0) r.Sweep();
    r.lastMaterial = nullptr;
    r.lastProgram = nullptr;
    // Forces the first Use to bind its program, whatever other code has bound since the last
    // frame.
    r.currentProgram = 0;
    r.lighting = &list.Lighting;
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later item wins, so coplanar layers show in drawing order.
    glDepthFunc(GL_LEQUAL);
    // Both sides are drawn, so flipped sprites and mirrored matrices, which reverse the winding,
    // stay visible.
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Claims the opposite state so that the next call cannot return early and really does set GL.
    r.blending = true;
    r.SetBlending(false);
    // Meshes drawn from their own buffers have no colour array and read this constant instead.
    glVertexAttrib4f(kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    // With no camera nothing else would clear the screen, and the previous picture could remain.
    if (list.Cameras.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, r.width, r.height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

// Draws one camera's view into its target, or onto the screen when it has none. The stamp, camera
// and matrix are set before the first item, because Use reads all three.
void GlRenderer::DrawCamera(const RenderList& list, const CameraDraw& camera) {
    Impl& r = *m_impl;
    const Camera* source = camera.Source.Get();
    if (camera.Target != nullptr) {
        GpuTarget& target = r.TargetFor(*camera.Target);
        glBindFramebuffer(GL_FRAMEBUFFER, target.Fbo);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, camera.Width, camera.Height);
    // Skybox clears to the background colour too. A camera with any mode not handled here keeps
    // what is already in the framebuffer.
    if (source->ClearFlags == CameraClearFlags::SolidColor || source->ClearFlags == CameraClearFlags::Skybox) {
        const Color& c = source->BackgroundColor;
        // A texture keeps the background's alpha so that it can be composited later; the screen is
        // always opaque.
        glClearColor(c.r, c.g, c.b, camera.Target ? c.a : 1.0f);
        r.SetBlending(false);  // the depth mask must be on to clear depth
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (source->ClearFlags == CameraClearFlags::Depth) {
        r.SetBlending(false);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    ++r.cameraStamp;
    r.camera = &camera;
    r.viewProjection = camera.Projection * camera.View;
    // Forces the first item to open a new batch, even if its keys equal those of the camera
    // before.
    r.batchProgram = nullptr;
    list.ForEachItem(camera, [&r](const DrawItem& item) { r.DrawItem(item); });
    // Draws the last batch while this camera's framebuffer and uniforms are still in place.
    r.Flush();
    r.batchProgram = nullptr;
}

void GlRenderer::EndFrame(const RenderList& list) {
    m_impl->DrawLabels(list);
    glBindVertexArray(0);
}

// Returns the screen as four bytes per pixel, bottom row first as GL orders it, so a picture file
// stored from the top needs its rows reversed. A 2 by 2 read gives 16 bytes.
std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Names from the latest load only, as each reload starts the list anew.
std::vector<std::string> GlRenderer::FailedShaders() const { return m_impl->failed; }

// Counts the cached copies that Sweep can free; programs, the stream buffer and the two built-in
// textures are not included.
size_t GlRenderer::ResourceCount() const noexcept {
    return m_impl->textures.size() + m_impl->meshes.size() + m_impl->targets.size();
}

} // namespace engine
