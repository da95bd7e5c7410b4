// The program's pictures, carried inside the program: the logo, the create button's picture and
// the window icon, each as the bytes of its file.
#pragma once

#include <cstdint>
#include <span>

std::span<const std::uint8_t> LogoJpeg();
std::span<const std::uint8_t> ButtonBmp();
std::span<const std::uint8_t> IconBmp();
