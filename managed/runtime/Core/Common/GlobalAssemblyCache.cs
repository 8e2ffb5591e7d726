using System.Globalization;
using System.IO;

namespace VURurOrodozi.Common
{
    /// <summary>
    /// Finds assemblies in the runtime's global assembly cache by (partial) assembly name.
    /// </summary>
    internal static class GlobalAssemblyCache
    {
        private static readonly char[] s_forbiddenNameChars = { '/', '\\', '*', '?', ':', '\0' };

        /// <summary>The cache's root folder: the cache holds the platform's own System.dll.</summary>
        internal static string Root
        {
            get
            {
                // <root>/System/<version>_<culture>_<token>/System.dll
                string systemDll = typeof(System.Uri).Assembly.Location;
                return Path.GetDirectoryName(Path.GetDirectoryName(Path.GetDirectoryName(systemDll)));
            }
        }

        /// <summary>
        /// The path of the best matching assembly, or null when the name is not an assembly name or
        /// nothing in the cache matches it.
        /// </summary>
        internal static string Find(string partialAssemblyName)
        {
            System.Reflection.AssemblyName wanted = Parse(partialAssemblyName);
            if (wanted == null)
                return null;
            string root = Root;
            string nameFolder = FindNameFolder(root, wanted.Name);
            if (nameFolder == null)
                return null;

            string bestPath = null;
            System.Version bestVersion = null;
            foreach (string entryFolder in Directory.GetDirectories(nameFolder))
            {
                System.Version version;
                if (!Matches(Path.GetFileName(entryFolder), wanted, out version))
                    continue;
                string file = Path.Combine(entryFolder, Path.GetFileName(nameFolder) + ".dll");
                if (!File.Exists(file))
                    continue;
                if (bestVersion == null || version > bestVersion)
                {
                    bestVersion = version;
                    bestPath = file;
                }
            }
            return bestPath;
        }

        // Accepts only names whose simple name can be a folder name inside the cache.
        private static System.Reflection.AssemblyName Parse(string partialAssemblyName)
        {
            System.Reflection.AssemblyName name;
            try
            {
                name = new System.Reflection.AssemblyName(partialAssemblyName);
            }
            catch (System.Exception)
            {
                return null;
            }
            string simple = name.Name;
            if (string.IsNullOrEmpty(simple) || simple.Trim() != simple || simple.IndexOfAny(s_forbiddenNameChars) >= 0 ||
                simple.Contains("..") || simple == ".")
                return null;
            foreach (char c in simple)
            {
                if (char.IsControl(c))
                    return null;
            }
            return name;
        }

        // The folder of the simple name; the cache matches names ignoring case, an exact match first.
        private static string FindNameFolder(string root, string simpleName)
        {
            if (!Directory.Exists(root))
                return null;
            string exact = Path.Combine(root, simpleName);
            if (Directory.Exists(exact))
                return exact;
            foreach (string folder in Directory.GetDirectories(root))
            {
                if (string.Equals(Path.GetFileName(folder), simpleName, System.StringComparison.OrdinalIgnoreCase))
                    return folder;
            }
            return null;
        }

        // An entry folder is named <version>_<culture>_<token>; parts the caller left out match anything.
        private static bool Matches(string entryName, System.Reflection.AssemblyName wanted, out System.Version version)
        {
            version = null;
            string[] parts = entryName.Split('_');
            if (parts.Length != 3 || !System.Version.TryParse(parts[0], out version))
                return false;

            System.Version wantedVersion = wanted.Version;
            if (wantedVersion != null)
            {
                if (wantedVersion.Major != version.Major || wantedVersion.Minor != version.Minor ||
                    (wantedVersion.Build >= 0 && wantedVersion.Build != version.Build) ||
                    (wantedVersion.Revision >= 0 && wantedVersion.Revision != version.Revision))
                    return false;
            }

            // A culture given in the name is compared; CultureInfo.InvariantCulture stands for "neutral".
            CultureInfo wantedCulture = wanted.CultureInfo;
            if (wantedCulture != null && !string.Equals(wantedCulture.Name, parts[1], System.StringComparison.OrdinalIgnoreCase))
                return false;

            byte[] wantedToken = wanted.GetPublicKeyToken();
            if (wantedToken != null)
            {
                string token = System.BitConverter.ToString(wantedToken).Replace("-", string.Empty);
                if (!string.Equals(token, parts[2], System.StringComparison.OrdinalIgnoreCase))
                    return false;
            }
            return true;
        }
    }
}
