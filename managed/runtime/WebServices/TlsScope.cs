using System.Net;

namespace VURurOrodozi.WebServices
{
    /// <summary>
    /// Restricts secure connections to TLS 1.2 and later while the builder downloads, and puts the
    /// process's own choice back afterwards, so the builder never widens what other connections accept.
    /// </summary>
    internal sealed class TlsScope : System.IDisposable
    {
        // TLS 1.3 under the number the later frameworks give it; added only where this runtime knows it.
        private const int Tls13 = 12288;

        private readonly SecurityProtocolType m_previous;
        private bool m_restored;

        private TlsScope()
        {
            m_previous = ServicePointManager.SecurityProtocol;
            ServicePointManager.SecurityProtocol = ModernProtocols();
        }

        internal static TlsScope Modern()
        {
            return new TlsScope();
        }

        internal static SecurityProtocolType ModernProtocols()
        {
            SecurityProtocolType protocols = SecurityProtocolType.Tls12;
            if (System.Enum.IsDefined(typeof(SecurityProtocolType), Tls13))
                protocols |= (SecurityProtocolType)Tls13;
            return protocols;
        }

        public void Dispose()
        {
            if (m_restored)
                return;
            m_restored = true;
            ServicePointManager.SecurityProtocol = m_previous;
        }
    }
}
