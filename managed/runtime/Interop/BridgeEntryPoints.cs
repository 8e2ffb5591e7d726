using System.Runtime.InteropServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The static methods the native runtime library calls (through unmanaged thunks): the two exports,
    /// the release of a wrapper, and the first-chance exception hook. None lets an exception escape.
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

        public static int GetClrHostEntryPoint(System.IntPtr* slot)
        {
            if (slot == null)
            {
                return HResults.E_POINTER;
            }
            *slot = System.IntPtr.Zero;
            try
            {
                object host;
                int hr = ClrHost.GetClrHostEntryPoint(out host);
                if (hr < 0)
                {
                    return hr;
                }
                if (host == null)
                {
                    return HResults.E_UNEXPECTED;
                }
                *slot = ComBridge.GetIDispatchForObject(host);
                return HResults.S_OK;
            }
            catch (System.Exception e)
            {
                return Marshal.GetHRForException(e);
            }
        }

        /// <summary>The GetClrLastErrorMessage export: 1 for true; the slot receives a new BSTR (possibly empty).</summary>
        public static int GetClrLastErrorMessage(int hresult, System.IntPtr* slot)
        {
            if (slot == null)
            {
                return 0;
            }
            *slot = System.IntPtr.Zero;
            try
            {
                string message;
                bool known = ClrHost.GetClrLastErrorMessage(hresult, out message);
                *slot = VariantWriter.AllocBstr(message ?? string.Empty);
                return known ? 1 : 0;
            }
            catch (System.Exception)
            {
                return 0;
            }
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

        /// <summary>Every thrown exception, caught or not; the native side keeps this from re-entering.</summary>
        public static void OnExceptionThrown(object exception)
        {
            // The bridge's own conversion failures are answers to the caller, not errors of the program.
            var thrown = exception as System.Exception;
            if (thrown == null || thrown is ArgumentConversionException)
            {
                return;
            }
            try
            {
                ClrHost.OnFirstChanceException(thrown);
            }
            catch (System.Exception)
            {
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
