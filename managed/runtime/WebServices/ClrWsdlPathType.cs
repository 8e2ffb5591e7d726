using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>Where a document source lives.</summary>
    [ComVisible(true)]
    public enum ClrWsdlPathType
    {
        Unknown = 0,
        Local = 1,
        Url = 2,
    }
}
