namespace VURurOrodozi.Interop
{
    /// <summary>
    /// A managed stand-in for a foreign interface pointer: owns one reference, released on Dispose or by
    /// the finalizer, and gives the very pointer back when the object leaves managed code again.
    /// </summary>
    internal sealed class ComObjectHolder : System.IDisposable
    {
        private static System.Guid s_iidDispatch = new System.Guid("00020400-0000-0000-C000-000000000046");

        private System.IntPtr m_pointer;

        /// <summary>Takes a new reference on the pointer.</summary>
        public ComObjectHolder(System.IntPtr pointer)
        {
            if (pointer == System.IntPtr.Zero)
            {
                throw new System.ArgumentNullException("pointer");
            }
            NativeMethods.ComAddRef(pointer);
            m_pointer = pointer;
        }

        ~ComObjectHolder()
        {
            ReleasePointer();
        }

        /// <summary>The held pointer (no new reference); zero after Dispose.</summary>
        public System.IntPtr Pointer
        {
            get { return m_pointer; }
        }

        public void Dispose()
        {
            ReleasePointer();
            System.GC.SuppressFinalize(this);
        }

        /// <summary>The held object as IDispatch with one new reference; zero when it has no IDispatch.</summary>
        public unsafe System.IntPtr GetDispatchPointer()
        {
            System.IntPtr pointer = m_pointer;
            if (pointer == System.IntPtr.Zero)
            {
                throw new System.ObjectDisposedException("ComObjectHolder");
            }
            System.IntPtr dispatch;
            fixed (System.Guid* iid = &s_iidDispatch)
            {
                if (NativeMethods.ComQueryInterface(pointer, iid, &dispatch) < 0)
                {
                    return System.IntPtr.Zero;
                }
            }
            return dispatch;
        }

        /// <summary>The held pointer with one new reference.</summary>
        public System.IntPtr GetUnknownPointer()
        {
            System.IntPtr pointer = m_pointer;
            if (pointer == System.IntPtr.Zero)
            {
                throw new System.ObjectDisposedException("ComObjectHolder");
            }
            NativeMethods.ComAddRef(pointer);
            return pointer;
        }

        private void ReleasePointer()
        {
            System.IntPtr pointer = System.Threading.Interlocked.Exchange(ref m_pointer, System.IntPtr.Zero);
            if (pointer != System.IntPtr.Zero)
            {
                NativeMethods.ComRelease(pointer);
            }
        }
    }
}
