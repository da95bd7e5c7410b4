#include "Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include <jpeglib.h>

namespace {

struct TErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

// The library's default exits the process; jump back to LoadJpeg instead.
void ErrorExit(j_common_ptr info) {
  auto* manager = reinterpret_cast<TErrorManager*>(info->err);
  manager->Base.format_message(info, manager->Message);
  std::longjmp(manager->Jump, 1);
}

// A truncated stream is only a warning to the library; here it is an error.
void EmitMessage(j_common_ptr info, int level) {
  if (level < 0) ErrorExit(info);
}

}  // namespace

void LoadJpeg(const std::uint8_t* data, std::size_t size, TBitmap& target) {
  jpeg_decompress_struct info;
  TErrorManager errors;
  std::memset(errors.Message, 0, sizeof errors.Message);
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = ErrorExit;
  errors.Base.emit_message = EmitMessage;
  // Nothing with a destructor lives between setjmp and the last longjmp.
  if (setjmp(errors.Jump)) {
    jpeg_destroy_decompress(&info);
    throw EJpegError(std::string("Cannot decode JPEG picture: ") + errors.Message);
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  target.SetSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = target.ScanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}
