using System.Net;

namespace VURurOrodozi.WebServices
{
    /// <summary>Explains a refused download whose server wants a scheme the builder does not use there.</summary>
    internal static class AuthenticationErrors
    {
        private static readonly string[] s_challengeResponseSchemes = { "Digest", "NTLM", "Negotiate", "Kerberos" };

        private static bool IsChallengeResponse(string word)
        {
            foreach (string scheme in s_challengeResponseSchemes)
            {
                if (string.Equals(word, scheme, System.StringComparison.OrdinalIgnoreCase))
                    return true;
            }
            return false;
        }

        /// <summary>
        /// The error for a plain-http address whose server answered 401 offering Basic only, with the
        /// platform's error inside; null for every other failure.
        /// </summary>
        internal static System.Exception Explain(System.Exception failure, ClrWsdlAbsolutePath entry)
        {
            if (entry.IsSecured)
                return null;
            for (System.Exception e = failure; e != null; e = e.InnerException)
            {
                var web = e as WebException;
                var response = web == null ? null : web.Response as HttpWebResponse;
                if (response == null || response.StatusCode != HttpStatusCode.Unauthorized)
                    continue;
                string[] offered = response.Headers.GetValues("WWW-Authenticate");
                if (offered == null || offered.Length == 0)
                    return null;
                // The platform may join several challenges into one header value: look at every word.
                bool basicOffered = false;
                foreach (string challenge in offered)
                {
                    foreach (string word in challenge.Split(new[] { ' ', ',' }, System.StringSplitOptions.RemoveEmptyEntries))
                    {
                        if (ServiceCredentials.IsCleartext(word))
                            basicOffered = true;
                        else if (IsChallengeResponse(word))
                            return null;
                    }
                }
                if (!basicOffered)
                    return null;
                return new System.InvalidOperationException(string.Format(WsdlRes.sBasicOverPlainHttp, entry.AbsolutePath), failure);
            }
            return null;
        }
    }
}
