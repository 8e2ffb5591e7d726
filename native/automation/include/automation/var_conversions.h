// The Var<To>From<From> conversion family, VarParseNumFromStr / VarNumFromParseNum, the SYSTEMTIME
// conversions of OLE dates and the DECIMAL / currency helpers, with the Windows names and signatures.
// Every conversion is a thin function over the coercion core of VariantChangeTypeEx, so a value
// converts the same way whichever entry point a client uses.
#pragma once

#include <automation/hresult.h>
#include <automation/types.h>

// Flags of the Var... functions (dwFlags); VARIANT_... flags belong to VariantChangeType(Ex).
#define VAR_TIMEVALUEONLY ((DWORD)0x00000001)
#define VAR_DATEVALUEONLY ((DWORD)0x00000002)
#define VAR_VALIDDATE ((DWORD)0x00000004)
#define VAR_CALENDAR_HIJRI ((DWORD)0x00000008)
#define VAR_LOCALBOOL ((DWORD)0x00000010)
#define VAR_FORMAT_NOSUBSTITUTE ((DWORD)0x00000020)
#define VAR_FOURDIGITYEARS ((DWORD)0x00000040)
#define LOCALE_NOUSEROVERRIDE 0x80000000

// The C type of each name in the family, as a value passed in and as the pointer a result goes to.
#define AUTOMATION_VAR_IN_I1 CHAR
#define AUTOMATION_VAR_IN_I2 SHORT
#define AUTOMATION_VAR_IN_I4 LONG
#define AUTOMATION_VAR_IN_I8 LONG64
#define AUTOMATION_VAR_IN_UI1 BYTE
#define AUTOMATION_VAR_IN_UI2 USHORT
#define AUTOMATION_VAR_IN_UI4 ULONG
#define AUTOMATION_VAR_IN_UI8 ULONG64
#define AUTOMATION_VAR_IN_R4 FLOAT
#define AUTOMATION_VAR_IN_R8 DOUBLE
#define AUTOMATION_VAR_IN_Cy CY
#define AUTOMATION_VAR_IN_Date DATE
#define AUTOMATION_VAR_IN_Bool VARIANT_BOOL
#define AUTOMATION_VAR_IN_Dec const DECIMAL*
#define AUTOMATION_VAR_IN_Str LPCOLESTR
#define AUTOMATION_VAR_OUT_I1 CHAR
#define AUTOMATION_VAR_OUT_I2 SHORT
#define AUTOMATION_VAR_OUT_I4 LONG
#define AUTOMATION_VAR_OUT_I8 LONG64
#define AUTOMATION_VAR_OUT_UI1 BYTE
#define AUTOMATION_VAR_OUT_UI2 USHORT
#define AUTOMATION_VAR_OUT_UI4 ULONG
#define AUTOMATION_VAR_OUT_UI8 ULONG64
#define AUTOMATION_VAR_OUT_R4 FLOAT
#define AUTOMATION_VAR_OUT_R8 DOUBLE
#define AUTOMATION_VAR_OUT_Cy CY
#define AUTOMATION_VAR_OUT_Date DATE
#define AUTOMATION_VAR_OUT_Bool VARIANT_BOOL
#define AUTOMATION_VAR_OUT_Dec DECIMAL
#define AUTOMATION_VAR_OUT_Bstr BSTR
// Conversions from text and to text also take a locale and flags, after the value.
#define AUTOMATION_VAR_LOCALE_Str , LCID lcid, ULONG dwFlags
#define AUTOMATION_VAR_LOCALE_Bstr , LCID lcid, ULONG dwFlags
#define AUTOMATION_VAR_LOCALE_I1
#define AUTOMATION_VAR_LOCALE_I2
#define AUTOMATION_VAR_LOCALE_I4
#define AUTOMATION_VAR_LOCALE_I8
#define AUTOMATION_VAR_LOCALE_UI1
#define AUTOMATION_VAR_LOCALE_UI2
#define AUTOMATION_VAR_LOCALE_UI4
#define AUTOMATION_VAR_LOCALE_UI8
#define AUTOMATION_VAR_LOCALE_R4
#define AUTOMATION_VAR_LOCALE_R8
#define AUTOMATION_VAR_LOCALE_Cy
#define AUTOMATION_VAR_LOCALE_Date
#define AUTOMATION_VAR_LOCALE_Bool
#define AUTOMATION_VAR_LOCALE_Dec

// Every (To, From) pair of the family: one line per destination.
// clang-format off
#define AUTOMATION_VAR_CONVERSIONS(X) \
    X(I1, I2) X(I1, I4) X(I1, I8) X(I1, UI1) X(I1, UI2) X(I1, UI4) X(I1, UI8) X(I1, R4) X(I1, R8) X(I1, Cy) X(I1, Date) X(I1, Str) X(I1, Bool) X(I1, Dec) \
    X(I2, I1) X(I2, I4) X(I2, I8) X(I2, UI1) X(I2, UI2) X(I2, UI4) X(I2, UI8) X(I2, R4) X(I2, R8) X(I2, Cy) X(I2, Date) X(I2, Str) X(I2, Bool) X(I2, Dec) \
    X(I4, I1) X(I4, I2) X(I4, I8) X(I4, UI1) X(I4, UI2) X(I4, UI4) X(I4, UI8) X(I4, R4) X(I4, R8) X(I4, Cy) X(I4, Date) X(I4, Str) X(I4, Bool) X(I4, Dec) \
    X(I8, I1) X(I8, I2) X(I8, I4) X(I8, UI1) X(I8, UI2) X(I8, UI4) X(I8, UI8) X(I8, R4) X(I8, R8) X(I8, Cy) X(I8, Date) X(I8, Str) X(I8, Bool) X(I8, Dec) \
    X(UI1, I1) X(UI1, I2) X(UI1, I4) X(UI1, I8) X(UI1, UI2) X(UI1, UI4) X(UI1, UI8) X(UI1, R4) X(UI1, R8) X(UI1, Cy) X(UI1, Date) X(UI1, Str) X(UI1, Bool) X(UI1, Dec) \
    X(UI2, I1) X(UI2, I2) X(UI2, I4) X(UI2, I8) X(UI2, UI1) X(UI2, UI4) X(UI2, UI8) X(UI2, R4) X(UI2, R8) X(UI2, Cy) X(UI2, Date) X(UI2, Str) X(UI2, Bool) X(UI2, Dec) \
    X(UI4, I1) X(UI4, I2) X(UI4, I4) X(UI4, I8) X(UI4, UI1) X(UI4, UI2) X(UI4, UI8) X(UI4, R4) X(UI4, R8) X(UI4, Cy) X(UI4, Date) X(UI4, Str) X(UI4, Bool) X(UI4, Dec) \
    X(UI8, I1) X(UI8, I2) X(UI8, I4) X(UI8, I8) X(UI8, UI1) X(UI8, UI2) X(UI8, UI4) X(UI8, R4) X(UI8, R8) X(UI8, Cy) X(UI8, Date) X(UI8, Str) X(UI8, Bool) X(UI8, Dec) \
    X(R4, I1) X(R4, I2) X(R4, I4) X(R4, I8) X(R4, UI1) X(R4, UI2) X(R4, UI4) X(R4, UI8) X(R4, R8) X(R4, Cy) X(R4, Date) X(R4, Str) X(R4, Bool) X(R4, Dec) \
    X(R8, I1) X(R8, I2) X(R8, I4) X(R8, I8) X(R8, UI1) X(R8, UI2) X(R8, UI4) X(R8, UI8) X(R8, R4) X(R8, Cy) X(R8, Date) X(R8, Str) X(R8, Bool) X(R8, Dec) \
    X(Cy, I1) X(Cy, I2) X(Cy, I4) X(Cy, I8) X(Cy, UI1) X(Cy, UI2) X(Cy, UI4) X(Cy, UI8) X(Cy, R4) X(Cy, R8) X(Cy, Date) X(Cy, Str) X(Cy, Bool) X(Cy, Dec) \
    X(Date, I1) X(Date, I2) X(Date, I4) X(Date, I8) X(Date, UI1) X(Date, UI2) X(Date, UI4) X(Date, UI8) X(Date, R4) X(Date, R8) X(Date, Cy) X(Date, Str) X(Date, Bool) X(Date, Dec) \
    X(Bstr, I1) X(Bstr, I2) X(Bstr, I4) X(Bstr, I8) X(Bstr, UI1) X(Bstr, UI2) X(Bstr, UI4) X(Bstr, UI8) X(Bstr, R4) X(Bstr, R8) X(Bstr, Cy) X(Bstr, Date) X(Bstr, Bool) X(Bstr, Dec) \
    X(Bool, I1) X(Bool, I2) X(Bool, I4) X(Bool, I8) X(Bool, UI1) X(Bool, UI2) X(Bool, UI4) X(Bool, UI8) X(Bool, R4) X(Bool, R8) X(Bool, Cy) X(Bool, Date) X(Bool, Str) X(Bool, Dec) \
    X(Dec, I1) X(Dec, I2) X(Dec, I4) X(Dec, I8) X(Dec, UI1) X(Dec, UI2) X(Dec, UI4) X(Dec, UI8) X(Dec, R4) X(Dec, R8) X(Dec, Cy) X(Dec, Date) X(Dec, Str) X(Dec, Bool)
// clang-format on

// HRESULT Var<To>From<From>(<From> in [, LCID lcid, ULONG dwFlags], <To>* out)
#define AUTOMATION_VAR_SIGNATURE(T, F)                                                \
    HRESULT STDAPICALLTYPE Var##T##From##F(                                           \
        AUTOMATION_VAR_IN_##F in AUTOMATION_VAR_LOCALE_##F AUTOMATION_VAR_LOCALE_##T, \
        AUTOMATION_VAR_OUT_##T* out)

// Result of VarDecCmp / VarCyCmp.
#define VARCMP_LT 0
#define VARCMP_EQ 1
#define VARCMP_GT 2
#define VARCMP_NULL 3

// What VarParseNumFromStr accepts (dwInFlags) and found (dwOutFlags).
#define NUMPRS_LEADING_WHITE 0x0001
#define NUMPRS_TRAILING_WHITE 0x0002
#define NUMPRS_LEADING_PLUS 0x0004
#define NUMPRS_TRAILING_PLUS 0x0008
#define NUMPRS_LEADING_MINUS 0x0010
#define NUMPRS_TRAILING_MINUS 0x0020
#define NUMPRS_HEX_OCT 0x0040
#define NUMPRS_PARENS 0x0080
#define NUMPRS_DECIMAL 0x0100
#define NUMPRS_THOUSANDS 0x0200
#define NUMPRS_CURRENCY 0x0400
#define NUMPRS_EXPONENT 0x0800
#define NUMPRS_USE_ALL 0x1000
#define NUMPRS_STD 0x1FFF
#define NUMPRS_NEG 0x10000
#define NUMPRS_INEXACT 0x20000

// The types VarNumFromParseNum may choose from (dwVtBits).
#define VTBIT_I1 (1 << VT_I1)
#define VTBIT_UI1 (1 << VT_UI1)
#define VTBIT_I2 (1 << VT_I2)
#define VTBIT_UI2 (1 << VT_UI2)
#define VTBIT_I4 (1 << VT_I4)
#define VTBIT_UI4 (1 << VT_UI4)
#define VTBIT_I8 (1 << VT_I8)
#define VTBIT_UI8 (1 << VT_UI8)
#define VTBIT_R4 (1 << VT_R4)
#define VTBIT_R8 (1 << VT_R8)
#define VTBIT_CY (1 << VT_CY)
#define VTBIT_DECIMAL (1 << VT_DECIMAL)

struct NUMPARSE {
    INT cDig;          // in: room in rgbDig; out: digits written
    ULONG dwInFlags;   // NUMPRS_... accepted
    ULONG dwOutFlags;  // NUMPRS_... found
    INT cchUsed;       // characters used
    INT nBaseShift;    // 0 for decimal digits, 3 for octal, 4 for hexadecimal
    INT nPwr10;        // the value is digits * 10^nPwr10
};

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

extern "C" {

#define AUTOMATION_VAR_DECLARE(T, F) AUTOMATION_API AUTOMATION_VAR_SIGNATURE(T, F);
AUTOMATION_VAR_CONVERSIONS(AUTOMATION_VAR_DECLARE)
#undef AUTOMATION_VAR_DECLARE

AUTOMATION_API HRESULT STDAPICALLTYPE VarParseNumFromStr(LPCOLESTR strIn, LCID lcid, ULONG dwFlags,
                                                         NUMPARSE* pnumprs, BYTE* rgbDig);
AUTOMATION_API HRESULT STDAPICALLTYPE VarNumFromParseNum(NUMPARSE* pnumprs, BYTE* rgbDig, ULONG dwVtBits,
                                                         VARIANT* pvar);
// TRUE on success, FALSE for a date or time out of range (as on Windows, an INT, not an HRESULT).
AUTOMATION_API INT STDAPICALLTYPE VariantTimeToSystemTime(DOUBLE vtime, LPSYSTEMTIME lpSystemTime);
AUTOMATION_API INT STDAPICALLTYPE SystemTimeToVariantTime(LPSYSTEMTIME lpSystemTime, DOUBLE* pvtime);
AUTOMATION_API HRESULT STDAPICALLTYPE VarDecCmp(const DECIMAL* pdecLeft, const DECIMAL* pdecRight);
AUTOMATION_API HRESULT STDAPICALLTYPE VarDecRound(const DECIMAL* pdecIn, int cDecimals, DECIMAL* pdecResult);
AUTOMATION_API HRESULT STDAPICALLTYPE VarCyRound(CY cyIn, int cDecimals, CY* pcyResult);

// The process culture the default LCIDs stand for (see docs/using.md, "Locales"): its LCID and its
// name ("en-US"). The managed VARIANT reader formats and parses in the same culture.
AUTOMATION_API LCID STDAPICALLTYPE AutomationProcessLcid();
AUTOMATION_API const char* STDAPICALLTYPE AutomationProcessCultureName();

}  // extern "C"
