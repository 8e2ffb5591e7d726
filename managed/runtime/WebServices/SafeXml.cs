using System.Xml;

namespace VURurOrodozi.WebServices
{
    /// <summary>How every service document is read: no document type definitions, no external resources.</summary>
    internal static class SafeXml
    {
        internal static XmlReaderSettings Settings()
        {
            return new XmlReaderSettings
            {
                DtdProcessing = DtdProcessing.Prohibit,
                XmlResolver = null,
                CloseInput = true,
            };
        }

        /// <summary>A reader over the file, with the file's URI as base for relative references.</summary>
        internal static XmlReader OpenFile(string path)
        {
            var stream = new System.IO.FileStream(path, System.IO.FileMode.Open, System.IO.FileAccess.Read, System.IO.FileShare.Read);
            return XmlReader.Create(stream, Settings(), new System.Uri(System.IO.Path.GetFullPath(path)).AbsoluteUri);
        }
    }
}
