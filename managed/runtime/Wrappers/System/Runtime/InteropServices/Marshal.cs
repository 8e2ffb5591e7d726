using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Runtime.InteropServices
{
    /// <summary>
    /// The platform's marshalling statics that the library's clients need, as instance members. Interface
    /// pointers are made and resolved by the library's own bridge, so a pointer handed out here is the one
    /// every other member hands out for the same object.
    /// </summary>
    [ComVisible(true)]
    public class Marshal
    {
        [DispId(0)]
        public int SystemMaxDBCSCharSize
        {
            get { return System.Runtime.InteropServices.Marshal.SystemMaxDBCSCharSize; }
        }

        [DispId(1)]
        public int SystemDefaultCharSize
        {
            get { return System.Runtime.InteropServices.Marshal.SystemDefaultCharSize; }
        }

        [DispId(2)]
        public int AddRef(IntPtr pUnk)
        {
            return VURurOrodozi.Interop.ComBridge.AddRef(IntPtr.ValueOf(pUnk));
        }

        [DispId(3)]
        public int GetHRForException(Exception e)
        {
            return System.Runtime.InteropServices.Marshal.GetHRForException(e);
        }

        /// <summary>An IDispatch pointer for the object; the reference belongs to the caller.</summary>
        [DispId(4)]
        public IntPtr GetIDispatchForObject(object o)
        {
            return new IntPtr(VURurOrodozi.Interop.ComBridge.GetIDispatchForObject(ClrUtils.UnwrapObject(o)));
        }

        [DispId(5)]
        public IntPtr GetIDispatchForObject(ClrObject o)
        {
            return new IntPtr(VURurOrodozi.Interop.ComBridge.GetIDispatchForObject(ClrUtils.UnwrapObject(o)));
        }

        /// <summary>The object's IUnknown pointer; the reference belongs to the caller.</summary>
        [DispId(6)]
        public IntPtr GetIUnknownForObject(object o)
        {
            return new IntPtr(UnknownFor(ClrUtils.UnwrapObject(o)));
        }

        [DispId(7)]
        public IntPtr GetIUnknownForObject(ClrObject o)
        {
            return new IntPtr(UnknownFor(ClrUtils.UnwrapObject(o)));
        }

        [DispId(8)]
        public object GetObjectForIUnknown(IntPtr pUnk)
        {
            return VURurOrodozi.Interop.ComBridge.GetObjectForIUnknown(IntPtr.ValueOf(pUnk));
        }

        [DispId(9)]
        public ClrObject GetObjectForIUnknown_(IntPtr pUnk)
        {
            return ClrUtils.AsClrObject(GetObjectForIUnknown(pUnk));
        }

        [DispId(10)]
        public int QueryInterface(IntPtr pUnk, ref System.Guid iid, out System.IntPtr ppv)
        {
            return VURurOrodozi.Interop.ComBridge.QueryInterface(IntPtr.ValueOf(pUnk), ref iid, out ppv);
        }

        [DispId(11)]
        public int Release(IntPtr pUnk)
        {
            return VURurOrodozi.Interop.ComBridge.Release(IntPtr.ValueOf(pUnk));
        }

        [DispId(12)]
        public int SizeOf(object structure)
        {
            return System.Runtime.InteropServices.Marshal.SizeOf(ClrUtils.UnwrapObject(structure));
        }

        [DispId(13)]
        public int SizeOf(ClrObject structure)
        {
            return System.Runtime.InteropServices.Marshal.SizeOf(ClrUtils.UnwrapObject(structure));
        }

        [DispId(14)]
        public int SizeOf(Type t)
        {
            return System.Runtime.InteropServices.Marshal.SizeOf((System.Type)t);
        }

        [DispId(15)]
        public Exception GetExceptionForHR(int errorCode)
        {
            return ExceptionHelper.ExceptionForHResult(errorCode);
        }

        [DispId(16)]
        public Exception GetExceptionForHR(int errorCode, IntPtr errorInfo)
        {
            return System.Runtime.InteropServices.Marshal.GetExceptionForHR(errorCode, IntPtr.ValueOf(errorInfo));
        }

        [DispId(17)]
        public System.Delegate GetDelegateForFunctionPointer(IntPtr ptr, Type t)
        {
            return System.Runtime.InteropServices.Marshal.GetDelegateForFunctionPointer(IntPtr.ValueOf(ptr), t);
        }

        [DispId(18)]
        public IntPtr GetFunctionPointerForDelegate(System.Delegate d)
        {
            return new IntPtr(System.Runtime.InteropServices.Marshal.GetFunctionPointerForDelegate(d));
        }

        public Marshal()
        {
        }

        private static System.IntPtr UnknownFor(object o)
        {
            System.IntPtr dispatch = VURurOrodozi.Interop.ComBridge.GetIDispatchForObject(o);
            if (dispatch == System.IntPtr.Zero)
                return System.IntPtr.Zero;
            try
            {
                System.Guid iidUnknown = new System.Guid("00000000-0000-0000-C000-000000000046");
                System.IntPtr unknown;
                int hr = VURurOrodozi.Interop.ComBridge.QueryInterface(dispatch, ref iidUnknown, out unknown);
                if (hr < 0)
                    System.Runtime.InteropServices.Marshal.ThrowExceptionForHR(hr);
                return unknown;
            }
            finally
            {
                VURurOrodozi.Interop.ComBridge.Release(dispatch);
            }
        }
    }
}
