/*
 * Converts between textures and PNG bytes through libpng's png_image calls. Both directions go
 * through a top-down buffer of four bytes a pixel, flipped row by row against the texture's
 * bottom-up pixels. When a libpng call fails, its message is copied out, the image is freed and an
 * exception carries the text.
 */
#include "engine/render/Png.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/render/Texture2D.h"

#include <png.h>

#include <cstring>
#include <string>

namespace engine::Png {

std::vector<uint8_t> Encode(const Texture& texture) {
    const int width = texture.Width();
    const int height = texture.Height();
    if (width == 0 || height == 0) {
        throw InvalidOperationException(Format("Texture '{0}' has no pixels to encode.", texture.name));
    }
    // Top row first in the file.
    const auto& pixels = texture.GetPixels32();
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // With a height of 4, file row 0 comes from texture row 3 and file row 3 from texture row
        // 0.
        const Color32* src = &pixels[static_cast<size_t>(height - 1 - y) * width];
        uint8_t* dst = &rgba[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            dst[x * 4 + 0] = src[x].r;
            dst[x * 4 + 1] = src[x].g;
            dst[x * 4 + 2] = src[x].b;
            dst[x * 4 + 3] = src[x].a;
        }
    }

    png_image image;
    // libpng expects a zeroed struct with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only works out the size; the one below writes the bytes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw InvalidOperationException("Could not encode PNG: " + message);
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw InvalidOperationException("Could not encode PNG: " + message);
    }
    // The second call sets size to the bytes written, so anything beyond is cut off.
    out.resize(size);
    return out;
}

void DecodeInto(std::span<const uint8_t> bytes, Texture2D& texture) {
    if (bytes.empty()) throw ArgumentException("Could not decode PNG: no bytes.");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        std::string message = image.message;
        png_image_free(&image);
        throw ArgumentException("Could not decode PNG: " + message);
    }
    // Set between the two read calls: PNG_IMAGE_SIZE depends on the format, and the finishing read
    // converts the file's own layout to it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw ArgumentException("Could not decode PNG: " + message);
    }
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = &rgba[static_cast<size_t>(height - 1 - y) * width * 4];
        Color32* dst = &pixels[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) dst[x] = Color32(src[x * 4], src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]);
    }
    // The texture is touched only once decoding has succeeded, and gets its size before the pixels
    // that must match it.
    texture.Reinitialize(width, height);
    texture.SetPixels32(pixels);
}

} // namespace engine::Png
