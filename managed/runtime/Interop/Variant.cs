using System.Runtime.InteropServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The automation VARIANT with its exact 64-bit layout: the type tag at offset 0, the value union at
    /// offset 8. A DECIMAL overlays the whole 16 bytes from offset 0, its first two bytes being the tag.
    /// </summary>
    [StructLayout(LayoutKind.Explicit, Size = 24)]
    internal unsafe struct Variant
    {
        [FieldOffset(0)] public ushort vt;
        [FieldOffset(2)] public byte decimalScale;
        [FieldOffset(3)] public byte decimalSign;
        [FieldOffset(4)] public uint decimalHi32;
        [FieldOffset(8)] public ulong decimalLo64;

        [FieldOffset(8)] public long llVal;
        [FieldOffset(8)] public int lVal;
        [FieldOffset(8)] public short iVal;
        [FieldOffset(8)] public sbyte cVal;
        [FieldOffset(8)] public byte bVal;
        [FieldOffset(8)] public ushort uiVal;
        [FieldOffset(8)] public uint ulVal;
        [FieldOffset(8)] public ulong ullVal;
        [FieldOffset(8)] public float fltVal;
        [FieldOffset(8)] public double dblVal;
        [FieldOffset(8)] public System.IntPtr ptr;
        [FieldOffset(16)] public System.IntPtr recordInfo;

        public const int Size = 24;
    }

    /// <summary>DISPPARAMS: the arguments of one Invoke, in reverse order, plus the named-argument ids.</summary>
    [StructLayout(LayoutKind.Sequential)]
    internal unsafe struct DispParams
    {
        public Variant* rgvarg;
        public int* rgdispidNamedArgs;
        public uint cArgs;
        public uint cNamedArgs;
    }

    /// <summary>EXCEPINFO as filled by a failed Invoke.</summary>
    [StructLayout(LayoutKind.Sequential)]
    internal struct ExcepInfo
    {
        public ushort wCode;
        public ushort wReserved;
        public System.IntPtr bstrSource;
        public System.IntPtr bstrDescription;
        public System.IntPtr bstrHelpFile;
        public uint dwHelpContext;
        public System.IntPtr pvReserved;
        public System.IntPtr pfnDeferredFillIn;
        public int scode;
    }

    /// <summary>One dimension of a SAFEARRAY as passed to SafeArrayCreate.</summary>
    [StructLayout(LayoutKind.Sequential)]
    internal struct SafeArrayBound
    {
        public uint cElements;
        public int lLbound;
    }

    /// <summary>The VARTYPE tags the bridge reads and writes.</summary>
    internal static class VarType
    {
        public const ushort Empty = 0;
        public const ushort Null = 1;
        public const ushort I2 = 2;
        public const ushort I4 = 3;
        public const ushort R4 = 4;
        public const ushort R8 = 5;
        public const ushort Currency = 6;
        public const ushort Date = 7;
        public const ushort Bstr = 8;
        public const ushort Dispatch = 9;
        public const ushort Error = 10;
        public const ushort Bool = 11;
        public const ushort Variant = 12;
        public const ushort Unknown = 13;
        public const ushort Decimal = 14;
        public const ushort I1 = 16;
        public const ushort UI1 = 17;
        public const ushort UI2 = 18;
        public const ushort UI4 = 19;
        public const ushort I8 = 20;
        public const ushort UI8 = 21;
        public const ushort Int = 22;
        public const ushort UInt = 23;
        public const ushort Array = 0x2000;
        public const ushort ByRef = 0x4000;
        public const ushort TypeMask = 0x0fff;
    }

    /// <summary>The HRESULTs and dispatch constants of the automation contract.</summary>
    internal static class HResults
    {
        public const int S_OK = 0;
        public const int S_FALSE = 1;
        public const int E_NOTIMPL = unchecked((int)0x80004001);
        public const int E_NOINTERFACE = unchecked((int)0x80004002);
        public const int E_POINTER = unchecked((int)0x80004003);
        public const int E_FAIL = unchecked((int)0x80004005);
        public const int E_UNEXPECTED = unchecked((int)0x8000FFFF);
        public const int E_OUTOFMEMORY = unchecked((int)0x8007000E);
        public const int E_INVALIDARG = unchecked((int)0x80070057);
        public const int DISP_E_UNKNOWNINTERFACE = unchecked((int)0x80020001);
        public const int DISP_E_MEMBERNOTFOUND = unchecked((int)0x80020003);
        public const int DISP_E_PARAMNOTFOUND = unchecked((int)0x80020004);
        public const int DISP_E_TYPEMISMATCH = unchecked((int)0x80020005);
        public const int DISP_E_UNKNOWNNAME = unchecked((int)0x80020006);
        public const int DISP_E_NONAMEDARGS = unchecked((int)0x80020007);
        public const int DISP_E_BADVARTYPE = unchecked((int)0x80020008);
        public const int DISP_E_EXCEPTION = unchecked((int)0x80020009);
        public const int DISP_E_OVERFLOW = unchecked((int)0x8002000A);
        public const int DISP_E_BADINDEX = unchecked((int)0x8002000B);
        public const int DISP_E_PARAMNOTOPTIONAL = unchecked((int)0x8002000F);
        public const int DISP_E_BADPARAMCOUNT = unchecked((int)0x8002000E);
        public const int COR_E_EXCEPTION = unchecked((int)0x80131500);

        public const int DISPID_UNKNOWN = -1;
        public const int DISPID_VALUE = 0;
        public const int DISPID_PROPERTYPUT = -3;
        public const int DISPID_NEWENUM = -4;

        public const int DISPATCH_METHOD = 1;
        public const int DISPATCH_PROPERTYGET = 2;
        public const int DISPATCH_PROPERTYPUT = 4;
        public const int DISPATCH_PROPERTYPUTREF = 8;
    }
}
