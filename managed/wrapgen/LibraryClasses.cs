using System;
using System.Collections.Generic;
using System.Linq;
using Mono.Cecil;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// The public classes of the built managed library that generated code may use as wrapper types: those
    /// that implement IClrObject (so that an argument unwraps through it) and have a public constructor
    /// taking the .NET value (so that a result wraps through it).
    /// </summary>
    internal sealed class LibraryClasses : IDisposable
    {
        private readonly AssemblyDefinition _assembly;
        // Wrapper full name -> the .NET types (member keys) its one-argument public constructors take.
        private readonly Dictionary<string, HashSet<string>> _wrappingConstructors =
            new Dictionary<string, HashSet<string>>(StringComparer.Ordinal);

        public LibraryClasses(string path)
        {
            _assembly = AssemblyDefinition.ReadAssembly(path, new ReaderParameters { ReadingMode = ReadingMode.Deferred });
            foreach (TypeDefinition type in _assembly.MainModule.Types.Where(t => t.IsPublic && t.IsClass))
            {
                if (!Implements(type, WrapperNaming.Root + ".IClrObject"))
                {
                    continue;
                }
                var taken = new HashSet<string>(StringComparer.Ordinal);
                foreach (MethodDefinition constructor in type.Methods.Where(m => m.IsConstructor && m.IsPublic && !m.IsStatic
                                                                                 && m.Parameters.Count == 1))
                {
                    taken.Add(MemberKeys.Of(constructor.Parameters[0].ParameterType));
                }
                _wrappingConstructors[type.FullName] = taken;
            }
        }

        public bool Contains(string fullName)
        {
            return _assembly.MainModule.GetType(fullName) != null;
        }

        /// <summary>Whether the class wraps values of that .NET type (given as a member key) both ways.</summary>
        public bool Wraps(string wrapperFullName, string dotNetType)
        {
            HashSet<string> taken;
            return _wrappingConstructors.TryGetValue(wrapperFullName, out taken) && taken.Contains(dotNetType);
        }

        private static bool Implements(TypeDefinition type, string interfaceName)
        {
            for (TypeDefinition level = type; level != null; level = level.BaseType == null ? null : TypeShapes.TryResolve(level.BaseType))
            {
                if (level.Interfaces.Any(i => i.InterfaceType.FullName == interfaceName))
                {
                    return true;
                }
                if (level.BaseType != null && level.BaseType.Scope != type.Scope)
                {
                    break;
                }
            }
            return false;
        }

        public void Dispose()
        {
            _assembly.Dispose();
        }
    }
}
