using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>One document source: a local file or an address, as the caller named it and as it is read.</summary>
    [ComVisible(true)]
    public class ClrWsdlAbsolutePath
    {
        public ClrWsdlAbsolutePath() { }

        internal ClrWsdlAbsolutePath(string wsdlPath, string absolutePath, ClrWsdlPathType pathType, bool isSecured)
        {
            WsdlPath = wsdlPath;
            AbsolutePath = absolutePath;
            PathType = pathType;
            IsSecured = isSecured;
        }

        /// <summary>The path exactly as the caller passed it, or as found in a folder.</summary>
        public string WsdlPath { get; set; }

        /// <summary>The file path unchanged for a local file; the absolute URI for an address.</summary>
        public string AbsolutePath { get; set; }

        public ClrWsdlPathType PathType { get; set; }

        /// <summary>True for an https address; set by the library only.</summary>
        public bool IsSecured { get; internal set; }
    }
}
