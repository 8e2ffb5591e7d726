using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>The binding the proxy is generated for; the name is what the importer is given.</summary>
    [ComVisible(true)]
    public enum ClrWsdlProtocol
    {
        Soap = 0,
        Soap12 = 1,
        HttpPost = 2,
        HttpGet = 3,
        /// <summary>The SOAP 1.1 binding under its configuration name; imported as <see cref="Soap"/>.</summary>
        HttpSoap = 4,
    }
}
