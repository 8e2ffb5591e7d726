using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;

namespace VURurOrodozi.Tools
{
    /// <summary>Reads families.txt; a malformed row is refused with its line number.</summary>
    internal static class FamilyTable
    {
        private const int Columns = 8;
        private static readonly string[] Results = { "void", "object", "bool", "int" };

        public static List<Family> Read(string path)
        {
            var families = new List<Family>();
            string name = Path.GetFileName(path);
            string[] lines = File.ReadAllLines(path);
            for (int i = 0; i < lines.Length; i++)
            {
                string line = lines[i].Trim();
                if (line.Length == 0 || line[0] == '#')
                    continue;
                string[] cells = line.Split(new[] { ' ', '\t' }, Columns, StringSplitOptions.RemoveEmptyEntries);
                if (cells.Length != Columns)
                    throw new FormatException(string.Format("{0}:{1}: expected {2} columns, found {3}", name, i + 1, Columns, cells.Length));
                var family = new Family
                {
                    Kind = cells[0], Class = cells[1], Cref = cells[2], Result = cells[4],
                    Parameters = cells[5], Count = cells[6], Note = cells[7].Trim(), Source = name, Line = i + 1,
                };
                string[] range = cells[3].Split('-');
                int first, last = 0;
                if (range.Length > 2 || !int.TryParse(range[0], out first) || first < 1 ||
                    (range.Length == 2 && (!int.TryParse(range[1], out last) || last < first)))
                    throw new FormatException(string.Format("{0}:{1}: bad count range '{2}'", name, i + 1, cells[3]));
                family.FirstCount = first;
                family.LastCount = range.Length == 2 ? last : first;
                if (family.Kind == "delegate" && !Results.Contains(family.Result))
                    throw new FormatException(string.Format("{0}:{1}: unknown result '{2}'", name, i + 1, family.Result));
                if (family.Count != "-" && family.Count != "n" && family.Count != "n-1")
                    throw new FormatException(string.Format("{0}:{1}: unknown parameter count '{2}'", name, i + 1, family.Count));
                if (families.Any(f => f.Class == family.Class))
                    throw new FormatException(string.Format("{0}:{1}: family '{2}' is listed twice", name, i + 1, family.Class));
                families.Add(family);
            }
            return families;
        }
    }
}
