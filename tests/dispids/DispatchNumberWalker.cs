using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text;

namespace VURurOrodozi.Tests
{
    /// <summary>
    /// Lists the public instance members of every public class and interface of an assembly with their
    /// dispatch identifiers, so that a native test can check the numbering of each class.
    /// </summary>
    /// <remarks>
    /// Usage: DispatchNumberWalker.exe &lt;assembly&gt;. One line per item, fields separated by tabs:
    /// <c>class FullName</c> for every class walked, then for each of its members
    /// <c>member FullName Key Name DispId Signature</c>, where DispId is <c>-</c> for a member without
    /// [DispId] and Key is the name a client header gives the member: the plain name when all members
    /// of that name share one number, otherwise the name followed by its parameter types
    /// (<c>GetType_String</c>, <c>Dispose_Void</c>, by-reference parameters with <c>Ref</c>, arrays with
    /// <c>Array</c>). Members declared by platform base classes (System.Object and the like) are not
    /// listed: they are not the library's and carry no number. Exit code 0, or 1 with the error on
    /// standard error when the assembly cannot be read.
    /// </remarks>
    public static class DispatchNumberWalker
    {
        private sealed class Member
        {
            public string Name;
            public int? DispId;
            public System.Type[] Parameters;
            public string Signature;
            public string Key;
        }

        public static int Main(string[] args)
        {
            if (args.Length != 1)
            {
                Console.Error.WriteLine("usage: DispatchNumberWalker <assembly>");
                return 2;
            }
            try
            {
                Assembly assembly = Assembly.LoadFrom(args[0]);
                var output = new StringBuilder();
                foreach (System.Type type in PublicClasses(assembly))
                {
                    output.Append("class\t").Append(type.FullName).Append('\n');
                    foreach (Member member in MembersOf(type, assembly))
                    {
                        output.Append("member\t").Append(type.FullName)
                              .Append('\t').Append(member.Key)
                              .Append('\t').Append(member.Name)
                              .Append('\t').Append(member.DispId.HasValue ? member.DispId.Value.ToString() : "-")
                              .Append('\t').Append(member.Signature)
                              .Append('\n');
                    }
                }
                Console.Out.Write(output.ToString());
                return 0;
            }
            catch (System.Exception e)
            {
                Console.Error.WriteLine("DispatchNumberWalker: " + e.Message);
                return 1;
            }
        }

        private static IEnumerable<System.Type> PublicClasses(Assembly assembly)
        {
            System.Type[] types;
            try
            {
                types = assembly.GetTypes();
            }
            catch (ReflectionTypeLoadException e)
            {
                types = e.Types.Where(t => t != null).ToArray();
            }
            // Open generic classes are reached only through their closed subclasses, which list the
            // inherited members with their real parameter types; delegates have no numbered members.
            return types.Where(t => (t.IsPublic || t.IsNestedPublic) && (t.IsClass || t.IsInterface)
                                    && !t.ContainsGenericParameters
                                    && !typeof(Delegate).IsAssignableFrom(t))
                        .OrderBy(t => t.FullName, StringComparer.Ordinal);
        }

        private static List<Member> MembersOf(System.Type type, Assembly library)
        {
            var members = new List<Member>();
            const BindingFlags flags = BindingFlags.Public | BindingFlags.Instance;
            IEnumerable<MemberInfo> candidates = type.GetMembers(flags);
            if (type.IsInterface)
            {
                candidates = candidates.Concat(type.GetInterfaces().SelectMany(i => i.GetMembers(flags)));
            }
            foreach (MemberInfo info in candidates.OrderBy(m => Depth(m.DeclaringType)).ThenBy(m => m.MetadataToken))
            {
                if (info.DeclaringType == null || info.DeclaringType.Assembly != library)
                {
                    continue;
                }
                System.Type[] parameters;
                if (info is MethodInfo method)
                {
                    if (method.IsSpecialName || method.IsGenericMethodDefinition)
                    {
                        continue;
                    }
                    parameters = method.GetParameters().Select(p => p.ParameterType).ToArray();
                }
                else if (info is PropertyInfo property)
                {
                    parameters = property.GetIndexParameters().Select(p => p.ParameterType).ToArray();
                }
                else if (info is FieldInfo)
                {
                    parameters = new System.Type[0];
                }
                else
                {
                    // Constructors, events and nested types are not members a client calls by number.
                    continue;
                }
                var attribute = (DispIdAttribute)Attribute.GetCustomAttribute(info, typeof(DispIdAttribute), true);
                members.Add(new Member
                {
                    Name = info.Name,
                    DispId = attribute == null ? (int?)null : attribute.Value,
                    Parameters = parameters,
                    Signature = Signature(info, parameters),
                });
            }
            AssignKeys(members);
            return members;
        }

        private static int Depth(System.Type type)
        {
            int depth = 0;
            for (System.Type t = type; t != null; t = t.BaseType)
            {
                depth++;
            }
            return depth;
        }

        private static string Signature(MemberInfo info, System.Type[] parameters)
        {
            string kind = info is PropertyInfo ? "property " : info is FieldInfo ? "field " : "";
            string list = string.Join(", ", parameters.Select(p => p.IsByRef ? p.GetElementType().Name + "&" : p.Name));
            if (info is MethodInfo)
            {
                return kind + info.Name + "(" + list + ")";
            }
            return parameters.Length == 0 ? kind + info.Name : kind + info.Name + "[" + list + "]";
        }

        /// <summary>Names the members as a client header does, so that tables can refer to overloads.</summary>
        private static void AssignKeys(List<Member> members)
        {
            var used = new HashSet<string>(StringComparer.Ordinal);
            foreach (var byName in members.GroupBy(m => m.Name))
            {
                bool oneNumber = byName.Select(m => m.DispId).Distinct().Count() == 1;
                foreach (Member member in byName)
                {
                    if (oneNumber)
                    {
                        // Overloads that share one number are one entry for a client.
                        member.Key = Identifier(member.Name);
                        used.Add(member.Key);
                        continue;
                    }
                    string key = OverloadName(member);
                    string unique = key;
                    for (int i = 2; !used.Add(unique); i++)
                    {
                        unique = key + "_" + i;
                    }
                    member.Key = unique;
                }
            }
        }

        private static string OverloadName(Member member)
        {
            if (member.Parameters.Length == 0)
            {
                return Identifier(member.Name) + "_Void";
            }
            return Identifier(member.Name) + "_" + string.Join("_", member.Parameters.Select(TypeWord));
        }

        private static string TypeWord(System.Type type)
        {
            string suffix = "";
            if (type.IsByRef)
            {
                type = type.GetElementType();
                suffix = "Ref";
            }
            string word = type.IsArray ? TypeWord(type.GetElementType()) + "Array" : type.Name;
            int tick = word.IndexOf('`');
            if (tick >= 0)
            {
                word = word.Substring(0, tick);
            }
            return Identifier(word) + suffix;
        }

        private static string Identifier(string name)
        {
            var sb = new StringBuilder(name.Length);
            foreach (char c in name)
            {
                sb.Append(char.IsLetterOrDigit(c) || c == '_' ? c : '_');
            }
            string id = sb.ToString();
            return id.Length == 0 || char.IsDigit(id[0]) ? "_" + id : id;
        }
    }
}
