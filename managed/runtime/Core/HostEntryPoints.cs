using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>
    /// The library's two exports and the first-chance exception hook, called by the native runtime library
    /// through unmanaged thunks. They sit above the bridge: the bridge itself knows nothing of
    /// <see cref="ClrHost"/>. None lets an exception escape.
    /// </summary>
    internal static unsafe class HostEntryPoints
    {
        public static int GetClrHostEntryPoint(System.IntPtr* slot)
        {
            if (slot == null)
            {
                return Interop.HResults.E_POINTER;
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
                    return Interop.HResults.E_UNEXPECTED;
                }
                *slot = Interop.ComBridge.GetIDispatchForObject(host);
                return Interop.HResults.S_OK;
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
                *slot = Interop.VariantWriter.AllocBstr(message ?? string.Empty);
                return known ? 1 : 0;
            }
            catch (System.Exception)
            {
                return 0;
            }
        }

        /// <summary>Every thrown exception, caught or not; the native side keeps this from re-entering.</summary>
        public static void OnExceptionThrown(object exception)
        {
            // The bridge's own conversion failures are answers to the caller, not errors of the program.
            var thrown = exception as System.Exception;
            if (thrown == null || thrown is Interop.ArgumentConversionException)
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
    }
}
