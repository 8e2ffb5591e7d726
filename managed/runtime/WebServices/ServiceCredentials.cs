using System.Collections;
using System.Collections.Generic;
using System.Net;

namespace VURurOrodozi.WebServices
{
    /// <summary>
    /// The credential cache of a build: the service credential under every address's prefix, for every
    /// authentication scheme of the platform that may carry it there.
    /// </summary>
    /// <remarks>
    /// A scheme that sends the password as clear text (Basic) is entered for https prefixes only; over
    /// plain http only challenge-response schemes ever see the credential.
    /// </remarks>
    internal static class ServiceCredentials
    {
        internal static CredentialCache For(List<ClrWsdlAbsolutePath> entries, ClrWsdlParameters parameters)
        {
            var credential = new NetworkCredential(parameters.UserName, parameters.Password, parameters.Domain);
            var cache = new CredentialCache();
            var entered = new HashSet<string>(System.StringComparer.OrdinalIgnoreCase);
            foreach (ClrWsdlAbsolutePath entry in entries)
            {
                if (entry.PathType != ClrWsdlPathType.Url)
                    continue;
                System.Uri prefix = PrefixOf(new System.Uri(entry.AbsolutePath));
                IEnumerator modules = AuthenticationManager.RegisteredModules;
                while (modules.MoveNext())
                {
                    string scheme = ((IAuthenticationModule)modules.Current).AuthenticationType;
                    if (IsCleartext(scheme) && !entry.IsSecured)
                        continue;
                    if (entered.Add(prefix.AbsoluteUri + " " + scheme))
                        cache.Add(prefix, scheme, credential);
                }
            }
            return cache;
        }

        /// <summary>
        /// Scheme, host, port and the path up to its last "/": the folder of the address, so that the
        /// documents next to a description (and the service it describes) share its credential. Never empty:
        /// the shortest prefix is the server's root.
        /// </summary>
        internal static System.Uri PrefixOf(System.Uri address)
        {
            string path = address.AbsolutePath;
            int lastSlash = path.LastIndexOf('/');
            string folder = lastSlash < 0 ? "/" : path.Substring(0, lastSlash + 1);
            var builder = new System.UriBuilder(address.Scheme, address.Host, address.Port, folder);
            return builder.Uri;
        }

        internal static bool IsCleartext(string scheme)
        {
            return string.Equals(scheme, "Basic", System.StringComparison.OrdinalIgnoreCase);
        }
    }
}
