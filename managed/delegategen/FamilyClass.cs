using System;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;

namespace VURurOrodozi.Tools
{
    /// <summary>
    /// One class of a family, for one count of type arguments, with the values of the template's
    /// placeholders: {Class}, {Cref}, {Definition}, {Note}, {Result}, {TypeParameters} (Type t1, Type t2),
    /// {TypeArguments} (t1, t2), {ObjectParameters} (object arg1, object arg2), {ClrParameters},
    /// {CastArguments} ((object)arg1, (object)arg2), {Positions} (0, 1), {ArgumentArray} (new object[] { arg1, arg2 }),
    /// the same lists followed by ", " if not empty ({ObjectParametersThen}, {ClrParametersThen},
    /// {CastArgumentsThen}), {ClrInvoke} (Invoke, or Invoke_ where the ClrObject twin has no parameters to
    /// tell it apart); per type argument {TypeName} and {TypeIndex}; per parameter {Property}.
    /// </summary>
    internal sealed class FamilyClass
    {
        public readonly Family Family;
        public readonly int Count;
        public readonly string[] TypeNames;
        public readonly FamilyParameter[] Parameters;

        public FamilyClass(Family family, int count)
        {
            Family = family;
            Count = count;
            TypeNames = count == 1 ? new[] { "T" } : Enumerable.Range(1, count).Select(i => "T" + i).ToArray();
            Parameters = ParametersOf(family, count);
        }

        public string Name
        {
            get { return Count == Family.FirstCount ? Family.Class : Family.Class + Count.ToString(CultureInfo.InvariantCulture); }
        }

        public string ResultKind
        {
            get { return Family.Result == "void" || Family.Result == "object" ? Family.Result : "value"; }
        }

        public Dictionary<string, string> Values()
        {
            string[] names = Parameters.Select(p => p.Name).ToArray();
            var values = new Dictionary<string, string>
            {
                { "Class", Name },
                { "Cref", Family.Cref },
                { "Definition", Family.Platform + "<" + new string(',', Count - 1) + ">" },
                { "Note", Note() },
                { "Result", Family.Result },
                { "TypeParameters", string.Join(", ", TypeNames.Select(t => "Type " + t.ToLowerInvariant())) },
                { "TypeArguments", string.Join(", ", TypeNames.Select(t => t.ToLowerInvariant())) },
                { "ObjectParameters", string.Join(", ", names.Select(n => "object " + n)) },
                { "ClrParameters", string.Join(", ", names.Select(n => "ClrObject " + n)) },
                { "CastArguments", string.Join(", ", names.Select(n => "(object)" + n)) },
                { "Positions", string.Join(", ", Parameters.Select(p => p.Position.ToString(CultureInfo.InvariantCulture))) },
                { "ArgumentArray", names.Length == 0 ? "new object[0]" : "new object[] { " + string.Join(", ", names) + " }" },
                { "ClrInvoke", names.Length == 0 ? "Invoke_" : "Invoke" },
            };
            foreach (string list in new[] { "ObjectParameters", "ClrParameters", "CastArguments" })
                values[list + "Then"] = values[list].Length == 0 ? "" : values[list] + ", ";
            return values;
        }

        private string Note()
        {
            if (Family.Note == "-")
                return "";
            return " with " + Count.ToString(CultureInfo.InvariantCulture) + " " + Family.Note.Replace("{s}", Count == 1 ? "" : "s");
        }

        // A list names each parameter with its position (x:0,y:0); a pattern "one|many{i}" numbers them
        // in order, with "one" for a single parameter, and ";p=name" renames the parameter at position p.
        private static FamilyParameter[] ParametersOf(Family family, int count)
        {
            string spec = family.Parameters;
            if (family.Count == "-")
            {
                return spec.Split(',').Select(item =>
                {
                    string[] pair = item.Split(':');
                    int position;
                    if (pair.Length != 2 || !int.TryParse(pair[1], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out position))
                        throw new FormatException(string.Format("{0}: bad parameter '{1}', expected name:position", family.Where, item));
                    return new FamilyParameter { Name = pair[0], Position = position };
                }).ToArray();
            }
            var renames = new Dictionary<int, string>();
            string[] parts = spec.Split(';');
            foreach (string rename in parts.Skip(1))
            {
                string[] pair = rename.Split('=');
                int at;
                if (pair.Length != 2 || !int.TryParse(pair[0], NumberStyles.None, CultureInfo.InvariantCulture, out at))
                    throw new FormatException(string.Format("{0}: bad rename '{1}', expected position=name", family.Where, rename));
                renames[at] = pair[1];
            }
            string[] forms = parts[0].Split('|');
            string single = forms[0];
            string numbered = forms[forms.Length - 1];
            if (!numbered.Contains("{i}"))
                throw new FormatException(string.Format("{0}: the pattern '{1}' has no {{i}}", family.Where, parts[0]));
            int n = family.Count == "n" ? count : count - 1;
            var parameters = new FamilyParameter[n];
            for (int i = 1; i <= n; i++)
            {
                string name = n == 1 && forms.Length > 1 ? single : numbered.Replace("{i}", i.ToString(CultureInfo.InvariantCulture));
                string renamed;
                if (renames.TryGetValue(i, out renamed))
                    name = renamed;
                parameters[i - 1] = new FamilyParameter { Name = name, Position = i - 1 };
            }
            return parameters;
        }
    }
}
