/*
 * Writes an image as a JPEG with libjpeg, in one channel if its palette holds only greys and in
 * RGB otherwise. The library fills a small chunk, which `flush` appends to the file and offers
 * again as empty. Errors of the library and failed appends alike jump back into `write`, which
 * then answers false.
 */
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>

// It needs <cstdio> before it.
#include <jpeglib.h>

#include "platform/pixmill/colors.h"
#include "platform/pixmill/encoders.h"

namespace tavro::pixmill {
namespace {

constexpr int kQuality = 90;
constexpr std::int32_t kHighestDensity = 65535;
constexpr std::uint8_t kDotsPerInch = 1;

class Compressor {
public:
    explicit Compressor(Bytes& file) : file_(file) {
        state_.client_data = this;
        state_.err = jpeg_std_error(&errors_);
        // The library's own handler would end the process, and its message function would print.
        errors_.error_exit = [](j_common_ptr state) { of(state).fail(); };
        errors_.output_message = [](j_common_ptr) {};
        destination_.init_destination = [](j_compress_ptr state) { of(state).flush(0); };
        destination_.empty_output_buffer = [](j_compress_ptr state) -> boolean {
            // The library calls this when the chunk is full, so all of it counts, whatever
            // `free_in_buffer` says.
            of(state).flush(kChunkSize);
            return TRUE;
        };
        destination_.term_destination = [](j_compress_ptr state) {
            // The last chunk is seldom full: with 1000 bytes free, 3096 are written.
            of(state).flush(kChunkSize - state->dest->free_in_buffer);
        };
    }
    Compressor(Compressor const&) = delete;
    Compressor& operator=(Compressor const&) = delete;
    ~Compressor() { jpeg_destroy_compress(&state_); }

    /// An error jumps back to the start, so nothing in here may have a destructor.
    bool write(CxImage const& image, bool grey, Scanlines& lines) {
        // Answers 0 at first and 1 after a jump from `fail`. It must run before any library call
        // that can report an error.
        if (setjmp(onError_)) return false;
        jpeg_create_compress(&state_);
        // Set only now, since `jpeg_create_compress` clears the structure except for `err` and
        // `client_data`.
        state_.dest = &destination_;
        describe(image, grey);
        jpeg_start_compress(&state_, TRUE);
        while (state_.next_scanline < state_.image_height) {
            JSAMPROW line = lines[state_.next_scanline];
            jpeg_write_scanlines(&state_, &line, 1);
        }
        jpeg_finish_compress(&state_);
        return true;
    }

private:
    static constexpr std::size_t kChunkSize = 4096;

    static Compressor& of(auto* state) { return *static_cast<Compressor*>(state->client_data); }

    [[noreturn]] void fail() { std::longjmp(onError_, 1); }

    void flush(std::size_t filled) {
        // `append` reports a lack of memory by its result, so no exception has to pass through the
        // C library.
        if (!append(file_, {chunk_.data(), filled})) fail();
        destination_.next_output_byte = chunk_.data();
        destination_.free_in_buffer = chunk_.size();
    }

    void describe(CxImage const& image, bool grey) {
        state_.image_width = image.GetWidth();
        state_.image_height = image.GetHeight();
        state_.input_components = grey ? 1 : 3;
        state_.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
        // Needs the colour space set above, and resets the quality and density, which must
        // therefore follow.
        jpeg_set_defaults(&state_);
        jpeg_set_quality(&state_, kQuality, TRUE);
        if (!hasResolution(image)) return;
        state_.density_unit = kDotsPerInch;
        // The file has 16 bits for each density.
        state_.X_density = std::min(image.GetXDPI(), kHighestDensity);
        state_.Y_density = std::min(image.GetYDPI(), kHighestDensity);
    }

    Bytes& file_;
    jpeg_compress_struct state_{};
    jpeg_error_mgr errors_{};
    jpeg_destination_mgr destination_{};
    std::jmp_buf onError_;
    std::array<std::uint8_t, kChunkSize> chunk_;
};

}  // namespace

bool encodeJpeg(CxImage const& image, Bytes& file) {
    // `all_of` is true of an empty palette, so 24-bit images have to be ruled out first.
    bool const grey = !image.GetPalette().empty() && std::ranges::all_of(image.GetPalette(), isGrey);
    // Lives outside `write`, because a jump would skip the destructor that frees its buffer.
    Scanlines lines(image, grey ? Samples::Grey : Samples::Rgb);
    return Compressor(file).write(image, grey, lines);
}

}  // namespace tavro::pixmill
