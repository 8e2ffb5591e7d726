using System.Runtime.CompilerServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Functions of the native runtime library, registered as internal calls when the runtime starts, so
    /// that no call goes through a library lookup by name.
    /// </summary>
    internal static unsafe class NativeMethods
    {
        // Native wrappers of managed objects.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern System.IntPtr CreateWrapper(System.IntPtr gcHandle, int flags);

        /// <summary>Adds a reference unless the count already reached zero; 1 when it did.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int TryAddRefWrapper(System.IntPtr wrapper);

        /// <summary>The state behind one of our own interface pointers (its GC handle's target), or null for a foreign one.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern WrapperState GetWrapperState(System.IntPtr unknown);

        // Interface pointers of any origin.
        /// <summary>1 when the number can be an interface pointer (it and its IUnknown slots are readable).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int IsReadableInterface(System.IntPtr unknown);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern uint ComAddRef(System.IntPtr unknown);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern uint ComRelease(System.IntPtr unknown);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int ComQueryInterface(System.IntPtr unknown, System.Guid* iid, System.IntPtr* result);

        // BSTR.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern System.IntPtr SysAllocStringLen(char* text, uint length);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SysFreeString(System.IntPtr bstr);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern uint SysStringLen(System.IntPtr bstr);

        // VARIANT.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int VariantClear(Variant* variant);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int VariantChangeType(Variant* destination, Variant* source, ushort flags, ushort vt);

        // SAFEARRAY.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern System.IntPtr SafeArrayCreate(ushort vt, uint dims, SafeArrayBound* bounds);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int SafeArrayDestroy(System.IntPtr array);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern uint SafeArrayGetDim(System.IntPtr array);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int SafeArrayGetLBound(System.IntPtr array, uint dim, int* bound);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int SafeArrayGetUBound(System.IntPtr array, uint dim, int* bound);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int SafeArrayGetVartype(System.IntPtr array, ushort* vt);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int SafeArrayPtrOfIndex(System.IntPtr array, int* indices, void** data);
    }
}
