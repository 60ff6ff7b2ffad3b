// The Windows headers for the face. The window layer names some of its constants as
// Win32 does (VK_DELETE, WS_EX_TOOLWINDOW, with the same values); its headers come
// first, before the Windows headers turn those names into macros, and the face's code
// uses the macros.
#pragma once

#include "platform/widgets/Form.h"
#include "platform/widgets/Keys.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>
