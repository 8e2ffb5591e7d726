using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>
    /// Conversions between automation values and the platform's value types that automation cannot
    /// carry. Its members are added with the value-conversion layer.
    /// </summary>
    [ComVisible(true)]
    public class ClrDataTypeHelper
    {
    }
}
