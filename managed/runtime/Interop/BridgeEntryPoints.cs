using System.Runtime.InteropServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The bridge's static methods that the native runtime library calls (through unmanaged thunks): the
    /// layout check, the release of a wrapper and the calls on a wrapper. None lets an exception escape.
    /// The library's own exports live above the bridge, in <c>VURurOrodozi.HostEntryPoints</c>.
    /// The calls on a wrapper receive its slot in the <see cref="WrapperRegistry"/>, which gives its state.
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

        public static void ReleaseWrapper(int slot)
        {
            try
            {
                ComBridge.OnWrapperReleased(slot);
            }
            catch (System.Exception)
            {
                // Nothing the native side could do about it; the wrapper is gone either way.
            }
        }

        public static int GetIDsOfNames(int slot, char** names, int count, int* dispids)
        {
            return Dispatcher.GetIDsOfNames(WrapperRegistry.StateOf(slot), names, count, dispids);
        }

        public static int Invoke(int slot, int dispid, int flags, System.IntPtr parameters,
                                 System.IntPtr result, System.IntPtr exception, System.IntPtr argumentError)
        {
            return Dispatcher.Invoke(WrapperRegistry.StateOf(slot), dispid, flags, (DispParams*)parameters, (Variant*)result,
                                     (ExcepInfo*)exception, (uint*)argumentError);
        }

        public static int EnumNext(int slot, uint celt, System.IntPtr items, System.IntPtr fetched)
        {
            return EnumeratorDispatcher.Next(WrapperRegistry.StateOf(slot), celt, (Variant*)items, (uint*)fetched);
        }

        public static int EnumSkip(int slot, uint celt)
        {
            return EnumeratorDispatcher.Skip(WrapperRegistry.StateOf(slot), celt);
        }

        public static int EnumReset(int slot)
        {
            return EnumeratorDispatcher.Reset(WrapperRegistry.StateOf(slot));
        }

        public static int EnumClone(int slot, System.IntPtr* clone)
        {
            return EnumeratorDispatcher.Clone(WrapperRegistry.StateOf(slot), clone);
        }
    }
}
