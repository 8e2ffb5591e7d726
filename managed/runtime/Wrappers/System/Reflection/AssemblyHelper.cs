using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Reflection
{
    /// <summary>
    /// The assembly loading and lookup statics of the platform as instance members. Assemblies load
    /// exactly as named; nothing is cached or registered here.
    /// </summary>
    [ComVisible(true)]
    public class AssemblyHelper
    {
        [DispId(0)]
        public string CreateQualifiedName(string assemblyName, string typeName)
        {
            return System.Reflection.Assembly.CreateQualifiedName(assemblyName, typeName);
        }

        [DispId(1)]
        public Assembly GetAssembly(Type type)
        {
            return System.Reflection.Assembly.GetAssembly(type);
        }

        [DispId(2)]
        public Assembly LoadFrom(string assemblyFile)
        {
            return System.Reflection.Assembly.LoadFrom(assemblyFile);
        }

        [DispId(3)]
        public Assembly ReflectionOnlyLoadFrom(string assemblyFile)
        {
            return System.Reflection.Assembly.ReflectionOnlyLoadFrom(assemblyFile);
        }

        [DispId(4)]
        public Assembly LoadFrom(string assemblyFile, ByteArray hashValue,
                                 System.Configuration.Assemblies.AssemblyHashAlgorithm hashAlgorithm)
        {
            return System.Reflection.Assembly.LoadFrom(assemblyFile, ListConversions.ToBytes(hashValue), hashAlgorithm);
        }

        [DispId(5)]
        public Assembly UnsafeLoadFrom(string assemblyFile)
        {
            return System.Reflection.Assembly.UnsafeLoadFrom(assemblyFile);
        }

        [DispId(6)]
        public Assembly Load(string assemblyString)
        {
            return System.Reflection.Assembly.Load(assemblyString);
        }

        [DispId(7)]
        public Assembly ReflectionOnlyLoad(string assemblyString)
        {
            return System.Reflection.Assembly.ReflectionOnlyLoad(assemblyString);
        }

        [DispId(8)]
        public Assembly Load(AssemblyName assemblyRef)
        {
            return System.Reflection.Assembly.Load((System.Reflection.AssemblyName)assemblyRef);
        }

        [DispId(9)]
        public Assembly Load(ByteArray rawAssembly)
        {
            return System.Reflection.Assembly.Load(ListConversions.ToBytes(rawAssembly));
        }

        [DispId(10)]
        public Assembly ReflectionOnlyLoad(ByteArray rawAssembly)
        {
            return System.Reflection.Assembly.ReflectionOnlyLoad(ListConversions.ToBytes(rawAssembly));
        }

        [DispId(11)]
        public Assembly Load(ByteArray rawAssembly, ByteArray rawSymbolStore)
        {
            return System.Reflection.Assembly.Load(ListConversions.ToBytes(rawAssembly),
                                                   ListConversions.ToBytes(rawSymbolStore));
        }

        [DispId(12)]
        public Assembly Load(ByteArray rawAssembly, ByteArray rawSymbolStore,
                             System.Security.SecurityContextSource securityContextSource)
        {
            return System.Reflection.Assembly.Load(ListConversions.ToBytes(rawAssembly),
                                                   ListConversions.ToBytes(rawSymbolStore), securityContextSource);
        }

        [DispId(13)]
        public Assembly LoadFile(string path)
        {
            return System.Reflection.Assembly.LoadFile(path);
        }

        /// <summary>The library's own assembly.</summary>
        [DispId(14)]
        public Assembly GetExecutingAssembly()
        {
            return typeof(AssemblyHelper).Assembly;
        }

        [DispId(15)]
        [MethodImpl(MethodImplOptions.NoInlining)]
        public Assembly GetCallingAssembly()
        {
            return System.Reflection.Assembly.GetCallingAssembly();
        }

        [DispId(16)]
        public Assembly GetEntryAssembly()
        {
            return System.Reflection.Assembly.GetEntryAssembly();
        }

        [DispId(17)]
        public Assembly LoadWithPartialName(string partialName)
        {
#pragma warning disable 618 // the platform's obsolete partial-name load is what this member offers
            return System.Reflection.Assembly.LoadWithPartialName(partialName);
#pragma warning restore 618
        }

        public AssemblyHelper()
        {
        }
    }
}
