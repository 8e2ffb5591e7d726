using VURurOrodozi.Common;
using VURurOrodozi.Interop;

namespace VURurOrodozi
{
    /// <summary>
    /// A native function of the proxy contract, called as a <see cref="ClrEventHander"/> or
    /// <see cref="ClrEventHanderR"/>. The native side borrows <c>sender</c> and <c>e</c> for the call
    /// (released here after it returns); a pointer it stores in <c>returnObj</c> is ours from then on.
    /// </summary>
    internal sealed class NativeProxyFunction
    {
        private readonly System.IntPtr m_function;

        internal NativeProxyFunction(System.IntPtr function)
        {
            m_function = function;
        }

        internal void Invoke(ClrObject sender, ClrEventArgs e)
        {
            System.IntPtr senderPointer = ComBridge.GetIDispatchForObject(sender);
            System.IntPtr argsPointer = System.IntPtr.Zero;
            try
            {
                argsPointer = ComBridge.GetIDispatchForObject(e);
                NativeCallbacks.Proxy(m_function, senderPointer, argsPointer);
            }
            finally
            {
                ReleaseOwn(argsPointer);
                ReleaseOwn(senderPointer);
            }
        }

        internal void InvokeReturning(ClrObject sender, ClrEventArgs e, ref ClrObject returnObj)
        {
            System.IntPtr senderPointer = ComBridge.GetIDispatchForObject(sender);
            System.IntPtr argsPointer = System.IntPtr.Zero;
            System.IntPtr stored;
            try
            {
                argsPointer = ComBridge.GetIDispatchForObject(e);
                stored = NativeCallbacks.ProxyReturning(m_function, senderPointer, argsPointer);
            }
            finally
            {
                ReleaseOwn(argsPointer);
                ReleaseOwn(senderPointer);
            }
            returnObj = TakeResult(stored);
        }

        /// <summary>The object behind a pointer the native side handed over, releasing that reference.</summary>
        internal static ClrObject TakeResult(System.IntPtr stored)
        {
            if (stored == System.IntPtr.Zero)
                return null;
            object value;
            try
            {
                value = ComBridge.GetObjectForIUnknown(stored);
            }
            finally
            {
                ComBridge.Release(stored);
            }
            return value == null ? null : value as ClrObject ?? ClrUtils.AsClrObject(value);
        }

        /// <summary>Release of a pointer this class obtained itself (no readability check needed).</summary>
        internal static void ReleaseOwn(System.IntPtr pointer)
        {
            if (pointer != System.IntPtr.Zero)
                NativeMethods.ComRelease(pointer);
        }
    }
}
