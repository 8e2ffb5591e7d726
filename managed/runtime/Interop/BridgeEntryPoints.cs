using System.Runtime.InteropServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The bridge's static methods that the native runtime library calls (through unmanaged thunks): the
    /// layout check, the release of a wrapper and the calls on a wrapper. None lets an exception escape.
    /// The library's own exports live above the bridge, in <c>VURurOrodozi.HostEntryPoints</c>.
    /// The calls on a wrapper receive its <see cref="WrapperState"/> itself (the target of its GC handle).
    /// </summary>
    internal static unsafe class BridgeEntryPoints
    {
        /// <summary>Checks that both sides agree on the automation structure sizes; S_OK when they do.</summary>
        public static int Initialize(int variantSize, int dispParamsSize, int excepInfoSize)
        {
            if (variantSize != sizeof(Variant) || dispParamsSize != sizeof(DispParams) ||
                excepInfoSize != Marshal.SizeOf(typeof(ExcepInfo)))
            {
                return HResults.E_UNEXPECTED;
            }
            return HResults.S_OK;
        }

        public static void ReleaseWrapper(System.IntPtr handle)
        {
            try
            {
                ComBridge.OnWrapperReleased(handle);
            }
            catch (System.Exception)
            {
                // Nothing the native side could do about it; the wrapper is gone either way.
            }
        }

        public static int GetIDsOfNames(object state, char** names, int count, int* dispids)
        {
            return Dispatcher.GetIDsOfNames((WrapperState)state, names, count, dispids);
        }

        public static int Invoke(object state, int dispid, int flags, System.IntPtr parameters,
                                 System.IntPtr result, System.IntPtr exception, System.IntPtr argumentError)
        {
            return Dispatcher.Invoke((WrapperState)state, dispid, flags, (DispParams*)parameters, (Variant*)result,
                                     (ExcepInfo*)exception, (uint*)argumentError);
        }

        public static int EnumNext(object state, uint celt, System.IntPtr items, System.IntPtr fetched)
        {
            return EnumeratorDispatcher.Next((WrapperState)state, celt, (Variant*)items, (uint*)fetched);
        }

        public static int EnumSkip(object state, uint celt)
        {
            return EnumeratorDispatcher.Skip((WrapperState)state, celt);
        }

        public static int EnumReset(object state)
        {
            return EnumeratorDispatcher.Reset((WrapperState)state);
        }

        public static int EnumClone(object state, System.IntPtr* clone)
        {
            return EnumeratorDispatcher.Clone((WrapperState)state, clone);
        }
    }
}
