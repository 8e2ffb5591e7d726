using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using Mono.Cecil;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// Assemblies read with Cecil from one folder (and its Facades), resolving references among themselves
    /// only, so that the 4.6.1 reference assemblies never mix with the assemblies the generator runs on.
    /// </summary>
    internal sealed class AssemblyFolder : IAssemblyResolver
    {
        private readonly string _folder;
        private readonly Dictionary<string, AssemblyDefinition> _loaded =
            new Dictionary<string, AssemblyDefinition>(StringComparer.OrdinalIgnoreCase);

        public AssemblyFolder(string folder)
        {
            _folder = folder;
        }

        /// <summary>The assembly of that simple name, or null when the folder has none.</summary>
        public AssemblyDefinition Find(string name)
        {
            AssemblyDefinition assembly;
            if (_loaded.TryGetValue(name, out assembly))
            {
                return assembly;
            }
            string path = new[] { Path.Combine(_folder, name + ".dll"), Path.Combine(_folder, "Facades", name + ".dll") }
                .FirstOrDefault(File.Exists);
            if (path != null)
            {
                assembly = AssemblyDefinition.ReadAssembly(path, new ReaderParameters
                {
                    AssemblyResolver = this,
                    ReadingMode = ReadingMode.Deferred,
                });
            }
            _loaded[name] = assembly;
            return assembly;
        }

        public AssemblyDefinition Resolve(AssemblyNameReference name)
        {
            return Resolve(name, null);
        }

        public AssemblyDefinition Resolve(AssemblyNameReference name, ReaderParameters parameters)
        {
            AssemblyDefinition assembly = Find(name.Name);
            if (assembly == null)
            {
                throw new AssemblyResolutionException(name);
            }
            return assembly;
        }

        public void Dispose()
        {
            foreach (AssemblyDefinition assembly in _loaded.Values.Where(a => a != null))
            {
                assembly.Dispose();
            }
            _loaded.Clear();
        }
    }

    /// <summary>Questions about the shape of reference types that several parts of the generator ask.</summary>
    internal static class TypeShapes
    {
        public static TypeDefinition TryResolve(TypeReference type)
        {
            try
            {
                return type.Resolve();
            }
            catch (AssemblyResolutionException)
            {
                return null;
            }
        }

        public static TypeDefinition TryResolveExported(ExportedType type)
        {
            try
            {
                return type.Resolve();
            }
            catch (AssemblyResolutionException)
            {
                return null;
            }
        }

        /// <summary>Public, and every enclosing type public too.</summary>
        public static bool IsVisible(TypeDefinition type)
        {
            for (; type != null; type = type.DeclaringType)
            {
                if (!(type.IsPublic || type.IsNestedPublic))
                {
                    return false;
                }
            }
            return true;
        }

        public static bool IsDelegate(TypeDefinition type)
        {
            return type.BaseType != null && type.BaseType.FullName == "System.MulticastDelegate";
        }

        /// <summary>
        /// A static class, or a class that only static members make useful: no public or protected
        /// constructor and no public instance member of its own or of its base classes below Object
        /// (System.Windows.Forms.Application, System.Activator).
        /// </summary>
        public static bool IsStaticClass(TypeDefinition type)
        {
            if (!type.IsClass || type.IsInterface || type.IsValueType || IsDelegate(type))
            {
                return false;
            }
            if (type.IsAbstract && type.IsSealed)
            {
                return true;
            }
            if (type.Methods.Any(m => m.IsConstructor && !m.IsStatic && (m.IsPublic || m.IsFamily || m.IsFamilyOrAssembly)))
            {
                return false;
            }
            foreach (TypeDefinition level in ClassChain(type))
            {
                if (level.FullName == "System.Object")
                {
                    break;
                }
                if (level.Methods.Any(m => m.IsPublic && !m.IsStatic && !m.IsConstructor)
                    || level.Fields.Any(f => f.IsPublic && !f.IsStatic))
                {
                    return false;
                }
            }
            return true;
        }

        /// <summary>The .NET name of a type definition with '+' for nesting and its arity mark ("System.Action`1").</summary>
        public static string DotNetName(TypeDefinition type)
        {
            return type.DeclaringType != null ? DotNetName(type.DeclaringType) + "+" + type.Name
                : (type.Namespace.Length > 0 ? type.Namespace + "." + type.Name : type.Name);
        }

        /// <summary>The classes from the type up to Object, the type first.</summary>
        public static List<TypeDefinition> ClassChain(TypeDefinition type)
        {
            var chain = new List<TypeDefinition>();
            for (TypeDefinition level = type; level != null; level = level.BaseType == null ? null : TryResolve(level.BaseType))
            {
                chain.Add(level);
            }
            return chain;
        }
    }
}
