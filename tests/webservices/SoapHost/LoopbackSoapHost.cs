using System;
using System.Collections.Generic;
using System.Collections.Specialized;
using System.IO;
using System.Net;
using System.Net.Sockets;
using System.Reflection;
using System.Text;
using System.Web;
using System.Web.Services.Description;
using System.Xml;
using System.Xml.Serialization;

namespace VelorinTest.WebServices
{
    /// <summary>
    /// A small .asmx-style host of <see cref="Calculator"/> on 127.0.0.1: "?wsdl" serves the description
    /// the platform reflects from the class (SOAP 1.1, SOAP 1.2, HTTP GET and POST bindings), and the
    /// four bindings are answered by hand. Optionally https, Basic authentication, no SOAP 1.2 binding.
    /// </summary>
    public class LoopbackSoapHost
    {
        public const string ServicePath = "/svc/Calculator.asmx";

        private readonly object m_lock = new object();
        private readonly List<string> m_authorizations = new List<string>();
        private HttpListener m_listener;
        private string m_description;
        private int m_requests;

        /// <summary>Leave the SOAP 1.2 binding and port out of the description.</summary>
        public bool WithoutSoap12 { get; set; }

        /// <summary>When set, every request must carry these Basic credentials ("user:password").</summary>
        public string BasicCredentials { get; set; }

        /// <summary>When set, the discovery document ("?disco") also lists a description the host does not have.</summary>
        public bool DiscoveryListsAMissingContract { get; set; }

        public int Port { get; private set; }

        /// <summary>The address of the description.</summary>
        public string DescriptionAddress { get; private set; }

        public string ServiceAddress { get; private set; }

        /// <summary>Requests received so far.</summary>
        public int Requests
        {
            get { lock (m_lock) return m_requests; }
        }

        /// <summary>Every Authorization header received, separated by "|".</summary>
        public string Authorizations
        {
            get { lock (m_lock) return string.Join("|", m_authorizations.ToArray()); }
        }

        /// <summary>Starts over plain http on a free port.</summary>
        public string Start()
        {
            return StartOn(Uri.UriSchemeHttp, FreePort());
        }

        /// <summary>
        /// Starts over https with the certificate (DER file) and its private key (PVK file); both are
        /// copied where the platform's listener looks for the certificate of a port (per user).
        /// </summary>
        public string StartSecure(string certificateFile, string privateKeyFile)
        {
            int port = FreePort();
            string folder = Path.Combine(Environment.GetFolderPath(Environment.SpecialFolder.ApplicationData), ".mono", "httplistener");
            Directory.CreateDirectory(folder);
            File.Copy(certificateFile, Path.Combine(folder, port + ".cer"), true);
            File.Copy(privateKeyFile, Path.Combine(folder, port + ".pvk"), true);
            return StartOn(Uri.UriSchemeHttps, port);
        }

        public void Stop()
        {
            HttpListener listener = m_listener;
            m_listener = null;
            if (listener != null)
                listener.Close();
        }

        /// <summary>The description as served, written to a file.</summary>
        public void SaveDescription(string path)
        {
            File.WriteAllText(path, m_description);
        }

        /// <summary>
        /// The description with its types moved to a schema file of their own, which the description's
        /// schema includes by the file's name.
        /// </summary>
        public void SaveSplitDescription(string descriptionPath, string schemaPath)
        {
            var document = new XmlDocument();
            document.LoadXml(m_description);
            var names = new XmlNamespaceManager(document.NameTable);
            names.AddNamespace("wsdl", "http://schemas.xmlsoap.org/wsdl/");
            names.AddNamespace("s", "http://www.w3.org/2001/XMLSchema");
            var schema = (XmlElement)document.SelectSingleNode("/wsdl:definitions/wsdl:types/s:schema", names);
            // Type references are prefixed names in attribute values: the prefix must be declared in the file.
            var standalone = (XmlElement)schema.CloneNode(true);
            standalone.SetAttribute("xmlns:tns", Calculator.Namespace);
            File.WriteAllText(schemaPath, standalone.OuterXml);
            var include = document.CreateElement("s", "include", "http://www.w3.org/2001/XMLSchema");
            include.SetAttribute("schemaLocation", Path.GetFileName(schemaPath));
            var stub = (XmlElement)schema.CloneNode(false);
            stub.AppendChild(include);
            schema.ParentNode.ReplaceChild(stub, schema);
            document.Save(descriptionPath);
        }

        /// <summary>The description saved with the platform's discovery client, as a discovery map and its documents.</summary>
        public void SaveDiscoveryMap(string folder, string mapName)
        {
            var client = new System.Web.Services.Discovery.DiscoveryClientProtocol();
            client.DiscoverAny(DescriptionAddress);
            client.ResolveAll();
            client.WriteAll(folder, mapName);
        }

        private string StartOn(string scheme, int port)
        {
            // A host serves one address at a time: starting again replaces the listener.
            Stop();
            Port = port;
            string root = string.Format("{0}://127.0.0.1:{1}", scheme, port);
            ServiceAddress = root + ServicePath;
            DescriptionAddress = ServiceAddress + "?wsdl";
            m_description = Describe(ServiceAddress, WithoutSoap12);
            var listener = new HttpListener();
            listener.Prefixes.Add(root + "/");
            listener.Start();
            m_listener = listener;
            listener.BeginGetContext(OnContext, listener);
            return DescriptionAddress;
        }

        private static int FreePort()
        {
            var probe = new TcpListener(IPAddress.Loopback, 0);
            probe.Start();
            int port = ((IPEndPoint)probe.LocalEndpoint).Port;
            probe.Stop();
            return port;
        }

        private static string Describe(string address, bool withoutSoap12)
        {
            TurnOnGetAndPost();
            var reflector = new ServiceDescriptionReflector();
            reflector.Reflect(typeof(Calculator), address);
            ServiceDescription description = reflector.ServiceDescriptions[0];
            if (withoutSoap12)
            {
                for (int i = description.Bindings.Count - 1; i >= 0; i--)
                {
                    if (description.Bindings[i].Extensions.Find(typeof(Soap12Binding)) != null)
                        description.Bindings.RemoveAt(i);
                }
                foreach (Service service in description.Services)
                {
                    for (int i = service.Ports.Count - 1; i >= 0; i--)
                    {
                        if (service.Ports[i].Extensions.Find(typeof(Soap12AddressBinding)) != null)
                            service.Ports.RemoveAt(i);
                    }
                }
            }
            var bytes = new MemoryStream();
            description.Write(bytes);
            return Encoding.UTF8.GetString(bytes.ToArray()).TrimStart('\uFEFF');
        }

        // The reflector describes only the protocols the process's configuration enables.
        private static void TurnOnGetAndPost()
        {
            Type section = typeof(System.Web.Services.WebService).Assembly.GetType("System.Web.Services.Configuration.WebServicesSection");
            object current = section.GetProperty("Current", BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic).GetValue(null, null);
            section.GetMethod("TurnOnGetAndPost", BindingFlags.Instance | BindingFlags.NonPublic | BindingFlags.Public).Invoke(current, null);
        }

        private void OnContext(IAsyncResult result)
        {
            var listener = (HttpListener)result.AsyncState;
            HttpListenerContext context;
            try
            {
                context = listener.EndGetContext(result);
            }
            catch (Exception)
            {
                return; // stopped
            }
            try
            {
                listener.BeginGetContext(OnContext, listener);
            }
            catch (Exception)
            {
            }
            try
            {
                Serve(context);
            }
            catch (Exception e)
            {
                try
                {
                    Respond(context, 500, "text/plain", e.ToString());
                }
                catch (Exception)
                {
                }
            }
        }

        private void Serve(HttpListenerContext context)
        {
            HttpListenerRequest request = context.Request;
            string authorization = request.Headers["Authorization"];
            lock (m_lock)
            {
                m_requests++;
                if (authorization != null)
                    m_authorizations.Add(authorization);
            }
            if (BasicCredentials != null)
            {
                string expected = "Basic " + Convert.ToBase64String(Encoding.UTF8.GetBytes(BasicCredentials));
                if (authorization != expected)
                {
                    context.Response.AddHeader("WWW-Authenticate", "Basic realm=\"calculator\"");
                    Respond(context, 401, "text/plain", "Unauthorized");
                    return;
                }
            }
            string path = request.Url.AbsolutePath;
            if (request.HttpMethod == "GET" && path == ServicePath && request.Url.Query.Equals("?wsdl", StringComparison.OrdinalIgnoreCase))
            {
                Respond(context, 200, "text/xml; charset=utf-8", m_description);
                return;
            }
            if (request.HttpMethod == "GET" && path == ServicePath && request.Url.Query.Equals("?disco", StringComparison.OrdinalIgnoreCase))
            {
                Respond(context, 200, "text/xml; charset=utf-8", Discovery());
                return;
            }
            if (path.StartsWith(ServicePath + "/", StringComparison.Ordinal))
            {
                string operation = path.Substring(ServicePath.Length + 1);
                NameValueCollection values = request.HttpMethod == "GET" ? request.QueryString : ReadForm(request);
                ServeHttp(context, operation, values);
                return;
            }
            if (request.HttpMethod == "POST" && path == ServicePath)
            {
                ServeSoap(context);
                return;
            }
            Respond(context, 404, "text/plain", "Not found");
        }

        private string Discovery()
        {
            const string contract = "<contractRef ref=\"{0}\" docRef=\"{1}\" xmlns=\"http://schemas.xmlsoap.org/disco/scl/\" />";
            var text = new StringBuilder("<?xml version=\"1.0\" encoding=\"utf-8\"?><discovery xmlns=\"http://schemas.xmlsoap.org/disco/\">");
            text.AppendFormat(contract, DescriptionAddress, ServiceAddress);
            if (DiscoveryListsAMissingContract)
            {
                string missing = ServiceAddress.Replace("Calculator.asmx", "Missing.asmx");
                text.AppendFormat(contract, missing + "?wsdl", missing);
            }
            return text.Append("</discovery>").ToString();
        }

        private static NameValueCollection ReadForm(HttpListenerRequest request)
        {
            using (var reader = new StreamReader(request.InputStream, Encoding.UTF8))
                return HttpUtility.ParseQueryString(reader.ReadToEnd());
        }

        private static void ServeHttp(HttpListenerContext context, string operation, NameValueCollection values)
        {
            MethodInfo method = typeof(Calculator).GetMethod(operation);
            if (method == null)
            {
                Respond(context, 404, "text/plain", "No operation " + operation);
                return;
            }
            ParameterInfo[] parameters = method.GetParameters();
            var arguments = new object[parameters.Length];
            for (int i = 0; i < parameters.Length; i++)
                arguments[i] = Convert.ChangeType(values[parameters[i].Name], parameters[i].ParameterType, System.Globalization.CultureInfo.InvariantCulture);
            object result = method.Invoke(new Calculator(), arguments);
            var serializer = new XmlSerializer(method.ReturnType, Calculator.Namespace);
            Respond(context, 200, "text/xml; charset=utf-8", Serialize(serializer, result));
        }

        private static void ServeSoap(HttpListenerContext context)
        {
            bool soap12 = (context.Request.ContentType ?? "").StartsWith("application/soap+xml", StringComparison.OrdinalIgnoreCase);
            string envelopeNamespace = soap12 ? "http://www.w3.org/2003/05/soap-envelope" : "http://schemas.xmlsoap.org/soap/envelope/";
            var envelope = new XmlDocument();
            envelope.Load(context.Request.InputStream);
            var names = new XmlNamespaceManager(envelope.NameTable);
            names.AddNamespace("env", envelopeNamespace);
            var call = (XmlElement)envelope.SelectSingleNode("/env:Envelope/env:Body/*", names);
            MethodInfo method = call == null ? null : typeof(Calculator).GetMethod(call.LocalName);
            if (method == null)
            {
                Respond(context, 400, "text/plain", "No operation");
                return;
            }
            ParameterInfo[] parameters = method.GetParameters();
            var arguments = new object[parameters.Length];
            for (int i = 0; i < parameters.Length; i++)
            {
                XmlElement value = null;
                foreach (XmlNode child in call.ChildNodes)
                {
                    if (child is XmlElement && child.LocalName == parameters[i].Name)
                        value = (XmlElement)child;
                }
                var serializer = new XmlSerializer(parameters[i].ParameterType,
                    new XmlRootAttribute(parameters[i].Name) { Namespace = Calculator.Namespace });
                arguments[i] = value == null ? null : serializer.Deserialize(new XmlNodeReader(value));
            }
            object result = method.Invoke(new Calculator(), arguments);
            var resultSerializer = new XmlSerializer(method.ReturnType,
                new XmlRootAttribute(method.Name + "Result") { Namespace = Calculator.Namespace });
            string body = string.Format(
                "<?xml version=\"1.0\" encoding=\"utf-8\"?><env:Envelope xmlns:env=\"{0}\"><env:Body>"
                + "<{1}Response xmlns=\"{2}\">{3}</{1}Response></env:Body></env:Envelope>",
                envelopeNamespace, method.Name, Calculator.Namespace, Serialize(resultSerializer, result));
            Respond(context, 200, (soap12 ? "application/soap+xml" : "text/xml") + "; charset=utf-8", body);
        }

        // The value as an XML fragment without declaration or namespace declarations of its own.
        private static string Serialize(XmlSerializer serializer, object value)
        {
            var text = new StringWriter();
            var settings = new XmlWriterSettings { OmitXmlDeclaration = true, Encoding = Encoding.UTF8 };
            using (XmlWriter writer = XmlWriter.Create(text, settings))
            {
                var none = new XmlSerializerNamespaces();
                none.Add("", Calculator.Namespace);
                serializer.Serialize(writer, value, none);
            }
            return text.ToString();
        }

        private static void Respond(HttpListenerContext context, int status, string contentType, string body)
        {
            byte[] bytes = Encoding.UTF8.GetBytes(body);
            HttpListenerResponse response = context.Response;
            response.StatusCode = status;
            response.ContentType = contentType;
            response.ContentLength64 = bytes.Length;
            response.OutputStream.Write(bytes, 0, bytes.Length);
            response.Close();
        }
    }
}
