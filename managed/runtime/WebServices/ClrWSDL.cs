using System.Runtime.InteropServices;
using VURurOrodozi.WebServices;

namespace VURurOrodozi
{
    /// <summary>Builds a web-service proxy assembly from the documents of its parameters.</summary>
    /// <remarks>
    /// Every build fetches, generates, compiles and loads anew; the service names are read once and kept.
    /// </remarks>
    [ComVisible(true)]
    public class ClrWSDL
    {
        private readonly ClrWsdlParameters m_parameters;
        private string[] m_services;

        public ClrWSDL(ClrWsdlParameters parameters)
        {
            if (parameters == null)
                throw new System.ArgumentNullException("parameters");
            m_parameters = parameters;
        }

        public ClrWSDL(string path, ClrWsdlProtocol protocol)
        {
            m_parameters = new ClrWsdlParameters();
            m_parameters.Protocol = protocol;
            m_parameters.AddWsdlPath(path);
        }

        public ClrWSDL(string path, string domain, string userName, string password, ClrWsdlProtocol protocol)
            : this(path, protocol)
        {
            m_parameters.Domain = domain;
            m_parameters.UserName = userName;
            m_parameters.Password = password;
        }

        /// <summary>Downloads the documents, generates the proxy classes, compiles and loads them.</summary>
        [DispId(2)]
        public System.Reflection.Assembly BuildAssembly()
        {
            string protocolName = ProxyCompiler.ImporterProtocolName(m_parameters.Protocol);
            System.Web.Services.Discovery.DiscoveryClientDocumentCollection documents;
            using (TlsScope.Modern())
            {
                documents = new DocumentCollector(m_parameters).Collect();
            }
            ProxyCompiler.EnableGetAndPost();
            return ProxyCompiler.Compile(documents, m_parameters, protocolName);
        }

        /// <summary>The service names of the first description, read on the first call only.</summary>
        [DispId(3)]
        public string[] GetServices()
        {
            if (m_services == null)
                m_services = ServiceNames.Read(m_parameters.AbsoluteWSDLPaths[0]);
            return (string[])m_services.Clone();
        }
    }
}
