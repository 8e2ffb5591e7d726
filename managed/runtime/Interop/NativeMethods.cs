using System.Runtime.CompilerServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Functions of the native runtime library, registered as internal calls when the runtime starts, so
    /// that no call goes through a library lookup by name.
    /// </summary>
    internal static unsafe class NativeMethods
    {
        // Native wrappers of managed objects, one per slot of the wrapper registry.
        /// <summary>The wrapper of a new registry slot with one reference; zero when out of memory.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern System.IntPtr CreateWrapper(int slot, int flags);

        /// <summary>The wrapper of a registered slot with one new reference; zero once its count reached zero.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern System.IntPtr TryAddRefWrapper(int slot);

        /// <summary>The registry slot behind one of our own interface pointers, or -1 for a foreign one.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetWrapperSlot(System.IntPtr unknown);

        /// <summary>
        /// The object's identity hash, as <see cref="System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(object)"/>
        /// gives it but without that call's cost.
        /// </summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int ObjectHash(object target);

        // Metadata.
        /// <summary>
        /// The [DispId] and [ComVisible] that members of one declaring type carry themselves, by method handle
        /// (<paramref name="methods"/>[i] non-zero) or metadata token; 1 when the type's metadata could be read.
        /// </summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int ReadMemberAttributes(System.Type declaringType, System.IntPtr* methods, int* tokens,
                                                      int count, int* ids, int* flags);

        /// <summary>1 when neither the method's result nor a parameter is a pointer and the result is no reference.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int HasDispatchableSignature(System.IntPtr method);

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
