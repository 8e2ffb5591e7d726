// Everything of the automation layer: the Windows types, constants, interfaces and functions, and the
// C++ helpers ComPtr, Bstr, Variant and Dispatcher.
#pragma once

#include <automation/bstr.h>
#include <automation/com_ptr.h>
#include <automation/dispatch.h>
#include <automation/error.h>
#include <automation/hresult.h>
#include <automation/interfaces.h>
#include <automation/oleauto.h>
#include <automation/types.h>
#include <automation/unicode.h>
#include <automation/variant.h>
