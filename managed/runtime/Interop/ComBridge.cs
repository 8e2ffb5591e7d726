using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Managed objects as native IDispatch pointers and back. One native wrapper per object: the identity
    /// table maps each object to the wrapper that currently stands for it, so the same object gives the same
    /// pointer while any reference on that wrapper lives.
    /// </summary>
    internal static class ComBridge
    {
        /// <summary>Flag for <see cref="NativeMethods.CreateWrapper"/>: the wrapper also answers IEnumVARIANT.</summary>
        private const int WrapperIsEnumerator = 1;

        // Keyed by the object itself (never by address: the collector moves objects); the entry does not
        // keep the object alive, the native wrapper's GC handle on the state does.
        private static readonly ConditionalWeakTable<object, WrapperState> s_identities =
            new ConditionalWeakTable<object, WrapperState>();

        private static readonly object s_identityLock = new object();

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
            lock (s_identityLock)
            {
                WrapperState state;
                if (s_identities.TryGetValue(o, out state))
                {
                    // The wrapper may be in its last Release right now; then it cannot be revived and a new
                    // one takes its place. Its own release notices that it is no longer the registered one.
                    if (state.Wrapper != System.IntPtr.Zero && NativeMethods.TryAddRefWrapper(state.Wrapper) != 0)
                    {
                        return state.Wrapper;
                    }
                    s_identities.Remove(o);
                }
                state = new WrapperState(o);
                GCHandle handle = GCHandle.Alloc(state);
                LiveCounts.GcHandleAllocated();
                int flags = o is System.Collections.IEnumerator ? WrapperIsEnumerator : 0;
                System.IntPtr wrapper = NativeMethods.CreateWrapper(GCHandle.ToIntPtr(handle), flags);
                if (wrapper == System.IntPtr.Zero)
                {
                    handle.Free();
                    LiveCounts.GcHandleFreed();
                    throw new System.OutOfMemoryException();
                }
                state.Wrapper = wrapper;
                s_identities.Add(o, state);
                return wrapper;
            }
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
            WrapperState state = NativeMethods.GetWrapperState(p);
            if (state != null)
            {
                return state.Target;
            }
            return new ComObjectHolder(p);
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
            WrapperState state = NativeMethods.GetWrapperState(p);
            return state == null ? null : state.Target;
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
        /// Called by the native wrapper whose count reached zero, before it frees itself: unregisters it
        /// (unless a newer wrapper already took its place) and frees its GC handle.
        /// </summary>
        internal static void OnWrapperReleased(System.IntPtr handle)
        {
            GCHandle gcHandle = GCHandle.FromIntPtr(handle);
            WrapperState state = (WrapperState)gcHandle.Target;
            lock (s_identityLock)
            {
                WrapperState registered;
                if (s_identities.TryGetValue(state.Target, out registered) && ReferenceEquals(registered, state))
                {
                    s_identities.Remove(state.Target);
                }
                state.Wrapper = System.IntPtr.Zero;
            }
            gcHandle.Free();
            LiveCounts.GcHandleFreed();
        }
    }

    /// <summary>What a native wrapper holds: the object and, once needed, its type's dispatch table.</summary>
    internal sealed class WrapperState
    {
        public readonly object Target;
        public readonly DispatchTable Table;
        public System.IntPtr Wrapper;

        public WrapperState(object target)
        {
            Target = target;
            Table = DispatchTable.For(target.GetType());
        }
    }
}
