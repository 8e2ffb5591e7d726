namespace VURurOrodozi
{
    /// <summary>
    /// The one interface of the library: implemented by <see cref="ClrObject"/> and by every wrapper
    /// that holds an object. Other code recognises a wrapper by it and unwraps through it.
    /// </summary>
    [System.Runtime.InteropServices.ComVisible(true)]
    public interface IClrObject
    {
        [System.Runtime.InteropServices.DispId(0)]
        object Unwrap();

        [System.Runtime.InteropServices.DispId(1)]
        Type GetType();

        [System.Runtime.InteropServices.DispId(2)]
        IntPtr AsPointer();

        [System.Runtime.InteropServices.DispId(3)]
        ClrObject AsClrObject();
    }
}
