using System.Collections.Generic;
using System.IO;
using System.Runtime.InteropServices;
using System.Text.RegularExpressions;
using System.Web.Services.Description;
using System.Xml.Serialization;
using VURurOrodozi.WebServices;

namespace VURurOrodozi
{
    /// <summary>What a web-service proxy is built from and how the documents are fetched.</summary>
    /// <remarks>Entries only accumulate; the importer options are made once and kept.</remarks>
    [ComVisible(true)]
    public class ClrWsdlParameters
    {
        public const string WsdlPathSeparator = ";";

        /// <summary>
        /// The file patterns of a folder scan, in scan order. Discovery documents (*.disco) and arbitrary
        /// XML files (*.xml) are not scanned: a folder often holds XML files that are no service documents,
        /// and a discovery document is read through the address that serves it.
        /// </summary>
        public const string WsdlExtensions = "*.discomap|*.wsdl|*.xsd";

        // Properties, new-style and old-style asynchronous methods.
        private const CodeGenerationOptions ImportCodeGenerationOptions =
            CodeGenerationOptions.GenerateProperties | CodeGenerationOptions.GenerateNewAsync
            | CodeGenerationOptions.GenerateOldAsync;

        // A URI names its scheme first; anything else (a rooted or relative path) is no address.
        private static readonly Regex s_schemePrefix = new Regex("^[A-Za-z][A-Za-z0-9+.-]*:", RegexOptions.CultureInvariant);

        private readonly List<ClrWsdlAbsolutePath> m_paths = new List<ClrWsdlAbsolutePath>();
        private CodeGenerationOptions? m_importOptions;

        public ClrWsdlParameters() { }

        [DispId(0)]
        public ClrWsdlProtocol Protocol { get; set; }

        [DispId(1)]
        public string Domain { get; set; }

        [DispId(2)]
        public string UserName { get; set; }

        [DispId(3)]
        public string Password { get; set; }

        [DispId(4)]
        public string Proxy { get; set; }

        [DispId(5)]
        public string ProxyDomain { get; set; }

        [DispId(6)]
        public string ProxyPassword { get; set; }

        [DispId(7)]
        public string ProxyUserName { get; set; }

        /// <summary>
        /// Adds a file, a folder, a ";"-separated list or an address. A named file brings the other
        /// service documents of its folder along.
        /// </summary>
        [DispId(8)]
        public void AddWsdlPath(string WsdlPath)
        {
            AddPath(WsdlPath, true);
        }

        /// <summary>The document sources in the order added.</summary>
        public List<ClrWsdlAbsolutePath> AbsoluteWSDLPaths
        {
            get
            {
                if (m_paths.Count == 0)
                    throw new System.InvalidOperationException(WsdlRes.sNoPaths);
                return m_paths;
            }
        }

        internal CodeGenerationOptions ImportOptions
        {
            get
            {
                if (!m_importOptions.HasValue)
                    m_importOptions = ImportCodeGenerationOptions;
                return m_importOptions.Value;
            }
        }

        private void AddPath(string path, bool withFolder)
        {
            if (string.IsNullOrEmpty(path))
                throw new System.ArgumentException(WsdlRes.sPathNotSpecified, "WsdlPath");

            if (IsExistingFile(path))
            {
                if (string.IsNullOrEmpty(Path.GetExtension(path)))
                    throw new System.ArgumentException(string.Format(WsdlRes.sNoExtension, path));
                m_paths.Add(new ClrWsdlAbsolutePath(path, path, ClrWsdlPathType.Local, false));
                if (withFolder)
                {
                    string folder = Path.GetDirectoryName(path);
                    AddFolder(string.IsNullOrEmpty(folder) ? "." : folder);
                }
                return;
            }
            if (IsExistingFolder(path))
            {
                AddFolder(path);
                return;
            }
            if (path.Contains(WsdlPathSeparator))
            {
                foreach (string part in path.Split(new[] { WsdlPathSeparator }, System.StringSplitOptions.RemoveEmptyEntries))
                    AddPath(part, false);
                return;
            }
            System.Uri address;
            if (!s_schemePrefix.IsMatch(path) || !System.Uri.TryCreate(path, System.UriKind.Absolute, out address))
                throw new System.ArgumentException(string.Format(WsdlRes.sInvalidPath, path));
            bool secured = string.Equals(address.Scheme, System.Uri.UriSchemeHttps, System.StringComparison.OrdinalIgnoreCase);
            m_paths.Add(new ClrWsdlAbsolutePath(path, address.AbsoluteUri, ClrWsdlPathType.Url, secured));
        }

        /// <summary>Every file of the folder (no subfolders) matching a pattern, pattern by pattern.</summary>
        private void AddFolder(string folder)
        {
            foreach (string pattern in WsdlExtensions.Split('|'))
            {
                string[] files = Directory.GetFiles(folder, pattern, SearchOption.TopDirectoryOnly);
                // The file system's order is arbitrary; name order makes builds repeatable.
                System.Array.Sort(files, System.StringComparer.Ordinal);
                foreach (string file in files)
                    AddPath(file, false);
            }
        }

        private static bool IsExistingFile(string path)
        {
            if (path.Contains("?"))
                return false;
            try
            {
                return File.Exists(path);
            }
            catch (System.Exception)
            {
                return false;
            }
        }

        private static bool IsExistingFolder(string path)
        {
            if (path.Contains("?"))
                return false;
            try
            {
                return Directory.Exists(path);
            }
            catch (System.Exception)
            {
                return false;
            }
        }
    }
}
