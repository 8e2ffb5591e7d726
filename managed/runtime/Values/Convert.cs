using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>
    /// The platform's conversion statics as instance members. Its members are added with the
    /// value-conversion layer.
    /// </summary>
    [ComVisible(true)]
    public class Convert
    {
    }
}
