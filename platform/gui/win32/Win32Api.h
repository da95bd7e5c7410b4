// The Windows headers as the backend includes them: after the layer's colour type, whose RGB
// function the headers' RGB macro would otherwise rewrite, and without min/max macros.
#pragma once

#include "platform/graphics/Color.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
