namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Managed objects as native IDispatch pointers and back. One native wrapper per object: the identity
    /// table (<see cref="WrapperRegistry"/>) maps each object to the wrapper that currently stands for it, so
    /// the same object gives the same pointer while any reference on that wrapper lives.
    /// </summary>
    internal static class ComBridge
    {
        /// <summary>Flag for <see cref="NativeMethods.CreateWrapper"/>: the wrapper also answers IEnumVARIANT.</summary>
        internal const int WrapperIsEnumerator = 1;

        /// <summary>An IDispatch pointer for the object, carrying one new reference; zero for null.</summary>
        public static System.IntPtr GetIDispatchForObject(object o)
        {
            if (o == null)
            {
                return System.IntPtr.Zero;
            }
            ComObjectHolder holder = o as ComObjectHolder;
            if (holder != null)
            {
                return holder.GetDispatchPointer();
            }
            return WrapperRegistry.GetOrCreate(o);
        }

        /// <summary>
        /// The object behind an interface pointer: our own wrapper gives the very object, a foreign pointer
        /// a <see cref="ComObjectHolder"/> that owns one new reference to it; zero, and a number that
        /// cannot be an interface pointer (unreadable memory), give null.
        /// </summary>
        public static object GetObjectForIUnknown(System.IntPtr p)
        {
            if (p == System.IntPtr.Zero || NativeMethods.IsReadableInterface(p) == 0)
            {
                return null;
            }
            return ObjectForInterface(p);
        }

        /// <summary>
        /// <see cref="GetObjectForIUnknown"/> for pointers that arrive inside VARIANTs, which the automation
        /// contract makes valid (no readability check on the hot path).
        /// </summary>
        internal static object ObjectForInterface(System.IntPtr p)
        {
            if (p == System.IntPtr.Zero)
            {
                return null;
            }
            int slot = NativeMethods.GetWrapperSlot(p);
            return slot >= 0 ? WrapperRegistry.TargetOf(slot) : new ComObjectHolder(p);
        }

        /// <summary>
        /// The very object behind one of our own wrappers, or null for zero and for a foreign pointer
        /// (which, unlike <see cref="ObjectForInterface"/>, gets no holder): the cheap first try of an
        /// argument conversion.
        /// </summary>
        internal static object OwnObjectForInterface(System.IntPtr p)
        {
            if (p == System.IntPtr.Zero)
            {
                return null;
            }
            int slot = NativeMethods.GetWrapperSlot(p);
            return slot >= 0 ? WrapperRegistry.TargetOf(slot) : null;
        }

        public static unsafe int QueryInterface(System.IntPtr p, ref System.Guid iid, out System.IntPtr ppv)
        {
            ppv = System.IntPtr.Zero;
            if (p == System.IntPtr.Zero || NativeMethods.IsReadableInterface(p) == 0)
            {
                return HResults.E_POINTER;
            }
            System.IntPtr result;
            int hr;
            fixed (System.Guid* iidPointer = &iid)
            {
                hr = NativeMethods.ComQueryInterface(p, iidPointer, &result);
            }
            ppv = result;
            return hr;
        }

        /// <summary>AddRef on a caller-given pointer; 0 for zero or a number that cannot be an interface pointer.</summary>
        public static int AddRef(System.IntPtr p)
        {
            return p == System.IntPtr.Zero || NativeMethods.IsReadableInterface(p) == 0
                ? 0
                : (int)NativeMethods.ComAddRef(p);
        }

        /// <summary>Release on a caller-given pointer; 0 for zero or a number that cannot be an interface pointer.</summary>
        public static int Release(System.IntPtr p)
        {
            return p == System.IntPtr.Zero || NativeMethods.IsReadableInterface(p) == 0
                ? 0
                : (int)NativeMethods.ComRelease(p);
        }

        /// <summary>
        /// Called by the native wrapper whose count reached zero, once it is destroyed: unregisters it (unless a
        /// newer wrapper already took its place) and frees its slot.
        /// </summary>
        internal static void OnWrapperReleased(int slot)
        {
            WrapperRegistry.Release(slot);
        }
    }
}
