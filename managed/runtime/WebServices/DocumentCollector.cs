using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Net;
using System.Text;
using System.Web.Services.Description;
using System.Web.Services.Discovery;
using System.Xml;
using System.Xml.Schema;

namespace VURurOrodozi.WebServices
{
    /// <summary>
    /// Gathers every document a build needs: local descriptions and schemas (with the schemas they
    /// include), discovery maps, and whatever the addresses serve and refer to.
    /// </summary>
    internal sealed class DocumentCollector
    {
        private readonly ClrWsdlParameters m_parameters;
        // Documents read from local files, by their file URI in the file's own case; insertion order kept.
        private readonly List<KeyValuePair<string, object>> m_localDocuments = new List<KeyValuePair<string, object>>();
        private readonly Dictionary<string, object> m_localByKey = new Dictionary<string, object>(System.StringComparer.Ordinal);

        internal DocumentCollector(ClrWsdlParameters parameters)
        {
            m_parameters = parameters;
        }

        internal DiscoveryClientDocumentCollection Collect()
        {
            List<ClrWsdlAbsolutePath> entries = m_parameters.AbsoluteWSDLPaths;
            DiscoveryClientProtocol client = CreateClient(entries);
            foreach (ClrWsdlAbsolutePath entry in entries)
            {
                switch (entry.PathType)
                {
                    case ClrWsdlPathType.Local:
                        ReadLocal(client, entry.AbsolutePath);
                        break;
                    case ClrWsdlPathType.Url:
                        Discover(client, entry);
                        break;
                    default:
                        throw new System.InvalidOperationException(WsdlRes.sEntryNotValid + entry.AbsolutePath);
                }
            }
            if (m_localDocuments.Count > 0)
            {
                foreach (KeyValuePair<string, object> document in m_localDocuments)
                {
                    DiscoveryReference reference = document.Value is XmlSchema
                        ? (DiscoveryReference)new SchemaReference(document.Key)
                        : new ContractReference(document.Key);
                    reference.ClientProtocol = client;
                    client.References[document.Key] = reference;
                    client.Documents[document.Key] = document.Value;
                }
                client.ResolveAll();
            }
            ReportFirstError(client);
            return client.Documents;
        }

        private DiscoveryClientProtocol CreateClient(List<ClrWsdlAbsolutePath> entries)
        {
            var client = new DiscoveryClientProtocol();
            client.AllowAutoRedirect = true;
            if (!string.IsNullOrEmpty(m_parameters.UserName))
                client.Credentials = ServiceCredentials.For(entries, m_parameters);
            else
                client.Credentials = CredentialCache.DefaultCredentials;

            WebProxy proxy = string.IsNullOrEmpty(m_parameters.Proxy) ? null : new WebProxy(m_parameters.Proxy);
            if (!string.IsNullOrEmpty(m_parameters.ProxyUserName))
            {
                IWebProxy target = proxy ?? WebRequest.DefaultWebProxy;
                if (target != null)
                    target.Credentials = new NetworkCredential(m_parameters.ProxyUserName, m_parameters.ProxyPassword, m_parameters.ProxyDomain);
            }
            if (proxy != null)
                client.Proxy = proxy;
            return client;
        }

        private void ReadLocal(DiscoveryClientProtocol client, string path)
        {
            string extension = Path.GetExtension(path);
            if (string.Equals(extension, ".discomap", System.StringComparison.OrdinalIgnoreCase))
            {
                client.ReadAll(path);
                return;
            }
            // The key keeps the path's case: on a case-sensitive file system two names differing in case
            // are two files, and the key is also the name the file is opened under later.
            string key = FileKey(path);
            if (m_localByKey.ContainsKey(key))
                return;
            if (string.Equals(extension, ".wsdl", System.StringComparison.OrdinalIgnoreCase))
            {
                ServiceDescription description;
                using (XmlReader reader = SafeXml.OpenFile(path))
                {
                    description = ServiceDescription.Read(reader, true);
                }
                AddLocal(key, description);
                foreach (XmlSchema schema in description.Types.Schemas)
                    LoadExternals(schema, key);
            }
            else if (string.Equals(extension, ".xsd", System.StringComparison.OrdinalIgnoreCase))
            {
                XmlSchema schema = ReadSchema(path);
                AddLocal(key, schema);
                LoadExternals(schema, key);
            }
            else
            {
                throw new System.InvalidOperationException(string.Format(WsdlRes.sUnknownFileType, path, extension));
            }
        }

        private void Discover(DiscoveryClientProtocol client, ClrWsdlAbsolutePath entry)
        {
            try
            {
                client.DiscoverAny(entry.AbsolutePath);
                client.ResolveAll();
            }
            catch (System.Exception e)
            {
                System.Exception explained = AuthenticationErrors.Explain(e, entry);
                if (explained != null)
                    throw explained;
                throw;
            }
        }

        /// <summary>
        /// Imports are left to the importer; included and redefined local schemas are read and attached,
        /// and so are the schemas they include in turn.
        /// </summary>
        private void LoadExternals(XmlSchema schema, string baseKey)
        {
            foreach (XmlSchemaObject item in schema.Includes)
            {
                var external = item as XmlSchemaExternal;
                if (external == null)
                    continue;
                if (external is XmlSchemaImport)
                {
                    external.SchemaLocation = null;
                    continue;
                }
                if (external.Schema != null || string.IsNullOrEmpty(external.SchemaLocation))
                    continue;
                System.Uri resolved;
                if (!System.Uri.TryCreate(new System.Uri(baseKey), external.SchemaLocation, out resolved)
                    || !resolved.IsFile || resolved.IsUnc)
                    continue;
                string key = resolved.AbsoluteUri;
                object known;
                if (m_localByKey.TryGetValue(key, out known) && known is XmlSchema)
                {
                    external.Schema = (XmlSchema)known;
                    continue;
                }
                XmlSchema included = ReadSchema(resolved.LocalPath);
                external.Schema = included;
                AddLocal(key, included);
                LoadExternals(included, key);
            }
        }

        private void AddLocal(string key, object document)
        {
            m_localByKey[key] = document;
            m_localDocuments.RemoveAll(d => d.Key == key);
            m_localDocuments.Add(new KeyValuePair<string, object>(key, document));
        }

        private static XmlSchema ReadSchema(string path)
        {
            using (XmlReader reader = SafeXml.OpenFile(path))
            {
                return XmlSchema.Read(reader, null);
            }
        }

        private static string FileKey(string path)
        {
            return new System.Uri(Path.GetFullPath(path)).AbsoluteUri;
        }

        /// <summary>The first recorded discovery error, with the messages of its inner errors appended.</summary>
        private static void ReportFirstError(DiscoveryClientProtocol client)
        {
            foreach (DictionaryEntry error in client.Errors)
            {
                var exception = error.Value as System.Exception;
                if (exception == null)
                    continue;
                var message = new StringBuilder(exception.Message);
                for (System.Exception inner = exception.InnerException; inner != null; inner = inner.InnerException)
                    message.Append(WsdlRes.sErrorChainSeparator).Append(inner.Message);
                throw new System.InvalidOperationException(message.ToString(), exception);
            }
        }
    }
}
