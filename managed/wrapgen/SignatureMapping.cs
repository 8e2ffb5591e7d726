using System;
using System.Collections.Generic;
using Mono.Cecil;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>A .NET type as it appears in a wrapper member's signature.</summary>
    internal struct MappedType
    {
        public string Name;         // C# spelling, e.g. "VURurOrodozi.Version", "int", "System.DayOfWeek"
        public bool IsObject;       // object in the .NET signature (or a type parameter): gets a ClrObject twin
        public bool Expressible;    // false for types that cannot cross an automation call at all
    }

    /// <summary>
    /// Maps .NET types to wrapper signature types: numbers, strings, dates, pointers and enumerations stay;
    /// char, decimal, TimeSpan, Guid, DateTimeOffset, IntPtr, UIntPtr, Type, Array and Nullable become the
    /// library's value classes; arrays become typed arrays; every other wrapped class, structure, interface or
    /// delegate becomes its wrapper; a type the library does not wrap is reached through ClrObject.
    /// </summary>
    internal sealed class SignatureMapping
    {
        public const string ClrObject = WrapperNaming.Root + ".ClrObject";

        private static readonly Dictionary<string, string> Keywords = new Dictionary<string, string>(StringComparer.Ordinal)
        {
            { "System.Void", "void" }, { "System.Boolean", "bool" }, { "System.SByte", "sbyte" },
            { "System.Byte", "byte" }, { "System.Int16", "short" }, { "System.UInt16", "ushort" },
            { "System.Int32", "int" }, { "System.UInt32", "uint" }, { "System.Int64", "long" },
            { "System.UInt64", "ulong" }, { "System.Single", "float" }, { "System.Double", "double" },
            { "System.String", "string" }, { "System.Object", "object" }, { "System.DateTime", "System.DateTime" },
            { "System.Char", "char" }, { "System.Decimal", "decimal" }, { "System.IntPtr", "System.IntPtr" },
            { "System.UIntPtr", "System.UIntPtr" },
        };

        /// <summary>Values that no automation call can carry, and that have no wrapper either.</summary>
        public static readonly HashSet<string> Inexpressible = new HashSet<string>(StringComparer.Ordinal)
        {
            "System.TypedReference", "System.ArgIterator", "System.RuntimeArgumentHandle",
        };

        private readonly WrapperNaming _naming;

        public SignatureMapping(WrapperNaming naming)
        {
            _naming = naming;
        }

        public MappedType Map(TypeReference type)
        {
            while (type is IModifierType)
            {
                type = ((IModifierType)type).ElementType;
            }
            if (type is ByReferenceType)
            {
                return Map(((ByReferenceType)type).ElementType);
            }
            if (type is GenericParameter)
            {
                return new MappedType { Name = "object", IsObject = true, Expressible = true };
            }
            if (type is PointerType)
            {
                return Plain(DotNetSpelling(((PointerType)type).ElementType) + "*");
            }
            if (type is ArrayType)
            {
                return Plain(ArrayWrapper((ArrayType)type));
            }
            TypeDefinition definition = TypeShapes.TryResolve(type);
            if (definition == null)
            {
                return Plain(ClrObject);
            }
            string dotNetName = MemberKeys.Of(definition);
            if (Inexpressible.Contains(dotNetName))
            {
                return new MappedType { Name = dotNetName, Expressible = false };
            }
            if (dotNetName == "System.Object")
            {
                return new MappedType { Name = "object", IsObject = true, Expressible = true };
            }
            string keyword;
            if (Keywords.TryGetValue(dotNetName, out keyword) && !_naming.HandWrittenHasWrapper(definition))
            {
                return Plain(keyword);
            }
            if (definition.IsEnum)
            {
                return Plain(DotNetSpelling(definition));
            }
            if (TypeShapes.IsStaticClass(definition) && !_naming.HandWrittenHasWrapper(definition))
            {
                // A static-type wrapper holds nothing; the rare instance of such a type (Missing.Value)
                // travels as a ClrObject.
                return Plain(ClrObject);
            }
            return Plain(_naming.WrapperFullName(definition) ?? ClrObject);
        }

        /// <summary>The typed array for an array type: its element's wrapper name + Array or 2DimArray.</summary>
        private string ArrayWrapper(ArrayType array)
        {
            if (array.Rank > 2)
            {
                return WrapperNaming.Root + ".Array";
            }
            string suffix = array.Rank == 2 ? "2DimArray" : "Array";
            TypeReference element = array.ElementType;
            if (element is GenericParameter || element is GenericInstanceType || element is ArrayType
                || element is PointerType)
            {
                return WrapperNaming.Root + ".Object" + suffix;
            }
            TypeDefinition definition = TypeShapes.TryResolve(element);
            if (definition == null)
            {
                return WrapperNaming.Root + ".Object" + suffix;
            }
            if (definition.IsEnum || (definition.Namespace == "System" && Keywords.ContainsKey(MemberKeys.Of(definition))))
            {
                // Enumerations and primitive values name their arrays after the .NET type itself.
                return WrapperNaming.MirroredNamespace(WrapperNaming.OuterNamespace(definition)) + "." +
                       NestedName(definition) + suffix;
            }
            string wrapper = _naming.WrapperFullName(definition);
            return wrapper == null ? WrapperNaming.Root + ".Object" + suffix : wrapper + suffix;
        }

        private static MappedType Plain(string name)
        {
            return new MappedType { Name = name, Expressible = true };
        }

        private static string NestedName(TypeDefinition type)
        {
            return type.DeclaringType == null ? type.Name : NestedName(type.DeclaringType) + "_" + type.Name;
        }

        /// <summary>The C# spelling of a .NET type kept unchanged (enumerations, pointer targets).</summary>
        public static string DotNetSpelling(TypeReference type)
        {
            string key = MemberKeys.Of(type);
            string keyword;
            if (Keywords.TryGetValue(key, out keyword) && keyword != "System.DateTime")
            {
                return keyword;
            }
            return key.Replace('/', '.');
        }
    }
}
