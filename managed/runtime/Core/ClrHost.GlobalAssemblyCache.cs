using System.IO;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Assembly lookup in the runtime's global assembly cache, whose layout is
    // <root>/<name>/<version>_<culture>_<public key token>/<name>.dll (culture empty when neutral).
    public partial class ClrHost
    {
        /// <summary>
        /// The file path of an assembly in the global assembly cache, given its simple name or a display
        /// name with any of Version, Culture and PublicKeyToken. When several versions match, the highest
        /// is chosen. A name that is not an assembly name is rejected before any path is formed.
        /// </summary>
        [DispId(49)]
        public string GetGACAssemblyPath(string partialAssemblyName)
        {
            if (string.IsNullOrEmpty(partialAssemblyName))
                throw new System.Exception(ClrRes.sPartialNameIsEmpty);
            try
            {
                string path = GlobalAssemblyCache.Find(partialAssemblyName);
                if (path == null)
                    throw new System.Exception(string.Format(ClrRes.sAssemblyInfoNotFound, partialAssemblyName));
                return path;
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }
    }
}
