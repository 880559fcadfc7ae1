// Images as arrays: imread and imwrite of PNG files (libpng), rgb2gray and
// im2double. As M gives them, an RGB image is an m x n x 3 array, a grey one
// an m x n matrix; 8-bit files give uint8, 16-bit files uint16, 1-bit grey
// files logical values.
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/classes.h"
#include "fns/util.h"

namespace zl {
namespace {

// A PNG in memory: rows of samples (8 or 16 bits), channels per pixel.
struct png_pixels {
  // These describe the image after the transforms set in read_png; channels counts the alpha
  // channel when there is one.
  int width = 0, height = 0, channels = 0, depth = 0;
  // palette and logical record the file's colour type before the transforms.
  bool alpha = false, palette = false, logical = false;
  std::vector<unsigned char> bytes;           // height rows of row_bytes
  std::size_t row_bytes = 0;
  std::vector<png_color> colors;              // the palette of an indexed image
  // A sample is found at row*row_bytes plus (col*channels+ch) samples of 1 or 2 bytes; 16-bit
  // samples are big-endian, so for 16-bit RGB, column 2 channel 1 starts 14 bytes into the row.
  unsigned sample(int row, int col, int ch) const {
    std::size_t at = std::size_t(row) * row_bytes + (std::size_t(col) * channels + ch) * (depth == 16 ? 2 : 1);
    return depth == 16 ? unsigned(bytes[at]) << 8 | bytes[at + 1] : bytes[at];
  }
};

// Closes the file when the owning pointer goes out of scope.
struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// Reads the whole image: grey samples of 2 and 4 bits are scaled to 8, a
// 1-bit grey image keeps its 0 and 1, a palette image its indices. The
// libpng calls between setjmp and a failure hold no C++ objects of their own.
bool read_png(std::FILE* f, png_pixels& px) {
  unsigned char sig[8];
  // Reads and checks the 8-byte signature; png_set_sig_bytes below tells libpng these bytes are
  // already consumed.
  if (std::fread(sig, 1, 8, f) != 8 || png_sig_cmp(sig, 0, 8)) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // rows is constructed before setjmp, so a longjmp back to it skips no construction.
  std::vector<png_bytep> rows;
  // setjmp returns nonzero when libpng fails later and jumps back; the structs are then destroyed
  // and the read reports failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_init_io(png, f);
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  int type = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
  px.palette = type == PNG_COLOR_TYPE_PALETTE;
  px.logical = type == PNG_COLOR_TYPE_GRAY && depth == 1;
  if (px.palette) {
    png_colorp colors;
    int count = 0;
    if (png_get_PLTE(png, info, &colors, &count)) px.colors.assign(colors, colors + count);
  }
  // Palette indices and 1-bit grey are unpacked to one byte per sample with their values kept; 2-
  // and 4-bit grey is scaled up to 8 bits.
  if (depth < 8) {
    if (px.palette || px.logical) png_set_packing(png);
    else png_set_expand_gray_1_2_4_to_8(png);
  }
  // Lets png_read_image return whole deinterlaced rows for interlaced files.
  png_set_interlace_handling(png);
  // The size, channel, depth and row-byte queries below then describe the transformed rows.
  png_read_update_info(png, info);
  px.width = int(png_get_image_width(png, info));
  px.height = int(png_get_image_height(png, info));
  px.channels = png_get_channels(png, info);
  px.depth = png_get_bit_depth(png, info);
  px.alpha = (type & PNG_COLOR_MASK_ALPHA) != 0;
  px.row_bytes = png_get_rowbytes(png, info);
  px.bytes.resize(px.row_bytes * std::size_t(px.height));
  rows.resize(std::size_t(px.height));
  // Every row pointer points into the one contiguous buffer.
  for (int r = 0; r < px.height; ++r) rows[std::size_t(r)] = px.bytes.data() + std::size_t(r) * px.row_bytes;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// Channels first..first+count-1 of the pixels as an m x n (x count) array.
Mat channels_of(const png_pixels& px, int first, int count) {
  Mat x;
  if (count == 1) x.alloc(px.height, px.width);
  else x.alloc_dims({px.height, px.width, count});
  m_type* d = x.re_w();
  std::size_t plane = std::size_t(px.height) * std::size_t(px.width);
  for (int k = 0; k < count; ++k)
    for (int c = 0; c < px.width; ++c)
      for (int r = 0; r < px.height; ++r)
        d[std::size_t(k) * plane + std::size_t(c) * std::size_t(px.height) + std::size_t(r)] =
            m_type(px.sample(r, c, first + k));
  if (px.logical) x.setlogical(true);
  else set_class(x, px.depth == 16 ? nclass::uint16 : nclass::uint8);
  return x;
}

void read_image(const Mat& file, Mat& img, Mat& map, Mat& alpha) {
  std::string name = text_of(file);
  file_ptr f(std::fopen(name.c_str(), "rb"));
  if (!f) rt_error("imread: unable to find file '" + name + "'");
  png_pixels px;
  if (!read_png(f.get(), px)) rt_error("imread: unable to read '" + name + "' as a PNG image");
  // The alpha channel, when present, is the last one: grey+alpha gives an m x n image and an m x n
  // alpha.
  int colour = px.channels - (px.alpha ? 1 : 0);
  img = channels_of(px, 0, colour);
  map = Mat();
  alpha = px.alpha ? channels_of(px, colour, 1) : Mat();
  if (px.palette) {
    // The colormap is one row per palette entry, each channel scaled from 0..255 to [0, 1].
    map = real_mat(int(px.colors.size()), 3);
    for (std::size_t k = 0; k < px.colors.size(); ++k) {
      const png_color& c = px.colors[k];
      std::size_t n = px.colors.size();
      map.re_w()[k] = m_type(c.red / 255.0);
      map.re_w()[k + n] = m_type(c.green / 255.0);
      map.re_w()[k + 2 * n] = m_type(c.blue / 255.0);
    }
  }
}

void check_format(const Mat& fmt, const char* who) {
  std::string f = text_of(fmt);
  // Lower-casing makes 'PNG' and 'png' equal.
  for (char& ch : f) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  if (f != "png") rt_error(std::string(who) + ": only PNG images are supported, not '" + f + "'");
}

// The samples of an image value at a PNG bit depth: integers of the class
// as they are; floating values in [0, 1] to 16 bits, rounded; logical 0 and 1.
unsigned sample_of(double v, int depth, bool floating) {
  // Floating values are clamped to [0, 1] and scaled to 16 bits: 0.5 gives round(32767.5) = 32768.
  if (floating) v = std::round(std::fmin(std::fmax(v, 0.0), 1.0) * 65535);
  if (std::isnan(v)) v = 0;
  double top = depth == 16 ? 65535 : depth == 8 ? 255 : 1;
  // Integer values are clamped to the depth, so uint8 300 written at 8 bits becomes 255.
  return unsigned(std::fmin(std::fmax(v, 0.0), top));
}

// Writes the rows of an image of the PNG bit depth and colour type to f.
bool write_rows(std::FILE* f, png_uint_32 width, png_uint_32 height, int depth, int type, png_bytepp rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // On a libpng failure control returns here with nonzero and the write reports failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, depth, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

void write_png(const Mat& img, const Mat& alpha, const std::string& name) {
  // A 2-D value counts as one colour plane.
  std::vector<int> d = img.nd_ ? img.nd_->d : std::vector<int>{img.rows(), img.cols()};
  int height = d[0], width = d[1], colour = d.size() > 2 ? d[2] : 1;
  nclass cls = class_of(img);
  // Only double and single, not logical, are floating; they are written at 16 bits.
  bool floating = !img.islogical() && (cls == nclass::dbl || cls == nclass::single);
  if (!floating && !img.islogical() && cls != nclass::uint8 && cls != nclass::uint16)
    rt_error("__magick_write__: image type not supported");
  if (colour == 4) rt_error("imwrite: CMYK images are not supported");
  bool has_alpha = !alpha.isempty();
  // Alpha must be a 2-D matrix of the image's height and width.
  if (has_alpha && (alpha.rows() != height || alpha.cols() != width || alpha.nd_))
    rt_error("imwrite: matrix for ALPHA must have same dimension as image");
  // uint16 and floating give 16 bits; logical without alpha gives 1 bit; uint8, and logical with
  // alpha, give 8 bits.
  int depth = floating || cls == nclass::uint16 ? 16 : img.islogical() && !has_alpha ? 1 : 8;
  int channels = colour + (has_alpha ? 1 : 0);
  int type = (colour == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY) | (has_alpha ? PNG_COLOR_MASK_ALPHA : 0);

  // The rows as PNG stores them: big-endian 16-bit samples, 1-bit samples packed.
  std::size_t row_bytes = depth == 1 ? (std::size_t(width) + 7) / 8 : std::size_t(width) * channels * (depth / 8);
  // Bytes start at zero, so 1-bit packing only has to set the bits of true pixels.
  std::vector<unsigned char> bytes(row_bytes * std::size_t(height), 0);
  std::size_t plane = std::size_t(height) * std::size_t(width);
  // Alpha is scaled by its own class but clamped to the image's depth.
  bool alpha_floating = has_alpha && !alpha.islogical() && (class_of(alpha) == nclass::dbl || class_of(alpha) == nclass::single);
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      for (int k = 0; k < channels; ++k) {
        std::size_t at = std::size_t(c) * std::size_t(height) + std::size_t(r);
        unsigned v = k < colour ? sample_of(double(img.re()[std::size_t(k) * plane + at]), depth, floating)
                                : sample_of(double(alpha.re()[at]), depth, alpha_floating);
        // Logical written at 8 bits stores true as 255.
        if (img.islogical() && depth == 8) v *= 255;
        unsigned char* row = bytes.data() + std::size_t(r) * row_bytes;
        if (depth == 1) {
          // The first pixel of a byte takes its top bit: column 9 sets mask 0x40 in byte 1.
          if (v) row[c / 8] |= (unsigned char)(0x80 >> (c % 8));
        } else if (depth == 16) {
          std::size_t p = (std::size_t(c) * channels + k) * 2;
          // PNG stores the high byte first.
          row[p] = (unsigned char)(v >> 8), row[p + 1] = (unsigned char)(v & 0xff);
        } else {
          row[std::size_t(c) * channels + k] = (unsigned char)v;
        }
      }

  // The file is opened only after the image has been encoded, so a rejected image never creates
  // it.
  file_ptr f(std::fopen(name.c_str(), "wb"));
  if (!f) rt_error("imwrite: unable to open '" + name + "' for writing");
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int r = 0; r < height; ++r) rows[std::size_t(r)] = bytes.data() + std::size_t(r) * row_bytes;
  if (!write_rows(f.get(), png_uint_32(width), png_uint_32(height), depth, type, rows.data()))
    rt_error("imwrite: unable to write '" + name + "'");
}

}  // namespace
}  // namespace zl

using namespace zl;

// The one-output forms drop the colormap and alpha.
Mat imread(const Mat& file) {
  Mat img, map, alpha;
  read_image(file, img, map, alpha);
  return img;
}
Mat imread(const Mat& file, const Mat& fmt) {
  check_format(fmt, "imread");
  return imread(file);
}
void imread(const Mat& file, i_o_t, Mat& img, Mat& map) {
  Mat alpha;
  read_image(file, img, map, alpha);
}
void imread(const Mat& file, i_o_t, Mat& img, Mat& map, Mat& alpha) { read_image(file, img, map, alpha); }
void imread(const Mat& file, const Mat& fmt, i_o_t, Mat& img, Mat& map) {
  check_format(fmt, "imread");
  imread(file, i_o, img, map);
}
void imread(const Mat& file, const Mat& fmt, i_o_t, Mat& img, Mat& map, Mat& alpha) {
  check_format(fmt, "imread");
  read_image(file, img, map, alpha);
}

// imwrite(img, file), imwrite(img, file, 'png'), imwrite(img, file, 'Alpha', a):
// the image written as an 8-bit, 16-bit or 1-bit PNG as its class asks.
void imwrite(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  if (a.size() < 2 || a[0].isstr() || a[0].box_) rt_error("Invalid call to imwrite");
  // The second argument must be the file name; a numeric one would be a colormap.
  if (!a[1].isstr()) rt_error("imwrite: writing indexed images with a colormap is not supported");
  std::string file = text_of(a[1]);
  std::size_t k = 2;
  // An odd argument count carries a format after the name; otherwise the name must end in .png in
  // any case, as 'a.PNG' does.
  if (a.size() % 2 == 1) check_format(a[k++], "imwrite");
  else if (file.size() < 4 || text_of(lower(a[1])).substr(file.size() - 4) != ".png")
    rt_error("imwrite: only PNG images are supported: " + file);
  if (a[0].isempty()) rt_error("imwrite: invalid empty image");
  Mat alpha;
  // The rest are name-value pairs; only Alpha is used, and Compression, Quality and WriteMode are
  // accepted and ignored.
  for (; k + 1 < a.size(); k += 2) {
    std::string opt = text_of(lower(a[k]));
    if (opt == "alpha") alpha = a[k + 1];
    else if (opt != "compression" && opt != "quality" && opt != "writemode")
      rt_error("imwrite: invalid PARAMETER '" + text_of(a[k]) + "'");
  }
  write_png(a[0], alpha, file);
}

// The luminance of an RGB image or colormap, as M weighs the channels;
// integer images give the same class, rounded.
Mat rgb2gray(const Mat& rgb) {
  std::vector<int> d = rgb.nd_ ? rgb.nd_->d : std::vector<int>{rgb.rows(), rgb.cols()};
  nclass cls = class_of(rgb);
  // A 2-D floating matrix of 3 columns with every value in [0, 1] is taken as a colormap, not an
  // image.
  bool colormap = !rgb.nd_ && rgb.cols() == 3 && (cls == nclass::dbl || cls == nclass::single) &&
                  !rgb.islogical() && !rgb.isstr();
  if (colormap)
    for (std::size_t k = 0; k < rgb.numel(); ++k)
      if (!(rgb.re()[k] >= 0 && rgb.re()[k] <= 1)) colormap = false;
  if (rgb.isstr() || rgb.islogical() || (cls != nclass::dbl && cls != nclass::single && cls != nclass::uint8 &&
                                         cls != nclass::int8 && cls != nclass::uint16 && cls != nclass::int16))
    rt_error(std::string("rgb2gray: RGB of invalid data type '") + (rgb.isstr() ? "char" : rgb.islogical() ? "logical" : class_text(cls)) + "'");
  if (!colormap && (d.size() != 3 || d[2] != 3)) rt_error("rgb2gray: RGB must be a colormap or RGB image");
  if (rgb.isc()) rt_error("rgb2gray: RGB must be numeric and real");
  // The weights sum to 1, so a grey pixel keeps its value: uint8 (100, 100, 100) gives 100.
  const double w[3] = {0.298936, 0.587043, 0.114021};
  bool integer = is_int_class(cls);
  // Integer samples are moved to [0, 1] by lo and span and moved back after weighting: int8 uses
  // lo -128 and span 255.
  double lo = integer ? (is_signed_class(cls) ? (cls == nclass::int8 ? -128 : -32768) : 0) : 0;
  double span = cls == nclass::uint8 || cls == nclass::int8 ? 255 : cls == nclass::uint16 || cls == nclass::int16 ? 65535 : 1;
  // n is the number of pixels, or of colormap rows; channel c of pixel k is at c*n + k.
  std::size_t n = rgb.numel() / 3;
  Mat out = colormap ? real_mat(int(n), 1) : real_mat(d[0], d[1]);
  for (std::size_t k = 0; k < n; ++k) {
    double g = 0;
    for (int c = 0; c < 3; ++c) {
      double v = double(rgb.re()[std::size_t(c) * n + k]);
      g += (integer ? (v - lo) / span : v) * w[c];
    }
    out.re_w()[k] = m_type(integer ? g * span + lo : g);
  }
  if (cls != nclass::dbl) apply_class(out, cls);
  return out;
}

// An image of any class as doubles in [0, 1] (integers scaled by their range).
Mat im2double(const Mat& img) {
  nclass cls = class_of(img);
  if (img.isstr() || img.box_ || (is_int_class(cls) && cls != nclass::uint8 && cls != nclass::uint16 && cls != nclass::int16))
    rt_error(std::string("im2double: IMG is of unsupported class \"") +
             (img.isstr() ? "char" : img.box_ ? "cell" : class_text(cls)) + "\"");
  Mat out = untagged(img);
  out.setlogical(false);
  // uint8 is divided by 255, uint16 by 65535, and int16 is shifted by 32768 first, so int16 0
  // gives about 0.5; floating values are left unchanged.
  double lo = cls == nclass::int16 ? -32768 : 0, span = cls == nclass::uint8 ? 255 : is_int_class(cls) ? 65535 : 1;
  if (span != 1)
    for (std::size_t k = 0; k < out.numel(); ++k) out.re_w()[k] = m_type((double(out.re()[k]) - lo) / span);
  return out;
}
// im2double(X, 'indexed'): the indices of an indexed image, 1-based.
Mat im2double(const Mat& img, const Mat& type) {
  if (text_of(lower(type)) != "indexed") rt_error("im2double: second input argument must be the string \"indexed\"");
  nclass cls = class_of(img);
  if (cls != nclass::uint8 && cls != nclass::uint16 && is_int_class(cls))
    rt_error("im2double: if IMG is indexed, then it must be positive integer floating points, or unsigned integer class");
  Mat out = untagged(img);
  out.setlogical(false);
  // Integer indices count from 0 and are shifted to count from 1; floating ones already count from
  // 1.
  if (is_int_class(cls))
    for (std::size_t k = 0; k < out.numel(); ++k) out.re_w()[k] += 1;
  return out;
}
