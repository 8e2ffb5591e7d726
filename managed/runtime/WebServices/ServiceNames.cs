using System.Collections.Generic;
using System.IO;
using System.Net;
using System.Web.Services.Description;
using System.Xml;

namespace VURurOrodozi.WebServices
{
    /// <summary>The names of the services a description declares, in document order.</summary>
    internal static class ServiceNames
    {
        internal static string[] Read(ClrWsdlAbsolutePath entry)
        {
            ServiceDescription description;
            using (TlsScope.Modern())
            using (Stream stream = Open(entry))
            using (XmlReader reader = XmlReader.Create(stream, SafeXml.Settings(), BaseUriOf(entry)))
            {
                if (!ServiceDescription.CanRead(reader))
                    throw new System.InvalidOperationException(WsdlRes.sInvalidDescription);
                try
                {
                    description = ServiceDescription.Read(reader);
                }
                catch (System.InvalidOperationException e)
                {
                    throw new System.InvalidOperationException(WsdlRes.sInvalidDescription, e);
                }
            }
            var names = new List<string>();
            foreach (Service service in description.Services)
                names.Add(service.Name);
            return names.ToArray();
        }

        private static Stream Open(ClrWsdlAbsolutePath entry)
        {
            if (entry.PathType != ClrWsdlPathType.Url)
                return new FileStream(entry.AbsolutePath, FileMode.Open, FileAccess.Read, FileShare.Read);
            // The whole body is read while the response is open; the description is parsed afterwards.
            WebRequest request = WebRequest.Create(entry.AbsolutePath);
            using (WebResponse response = request.GetResponse())
            using (Stream body = response.GetResponseStream())
            {
                var copy = new MemoryStream();
                body.CopyTo(copy);
                copy.Position = 0;
                return copy;
            }
        }

        private static string BaseUriOf(ClrWsdlAbsolutePath entry)
        {
            return entry.PathType == ClrWsdlPathType.Url
                ? entry.AbsolutePath
                : new System.Uri(Path.GetFullPath(entry.AbsolutePath)).AbsoluteUri;
        }
    }
}
