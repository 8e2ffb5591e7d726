using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>A platform assembly and whether its wrappers are generated now.</summary>
    internal sealed class WrappedAssembly
    {
        public string Name;
        public bool Selected;
    }

    /// <summary>A platform type whose wrapper the library writes by hand.</summary>
    internal sealed class HandWrittenWrapper
    {
        public string DotNetType;
        public string Wrapper;      // full name, or null for the value types the helper family covers
        public bool HelperIsHandWritten;
        public bool Wraps;          // implements IClrObject and has a public constructor from the .NET value
    }

    /// <summary>A departure from the plain numbering sequence in one class.</summary>
    internal sealed class NumberingDeviation
    {
        public string Kind;         // "gap", "itemtwin" or "nobaseaccessor"
        public string ClassName;
        public string Value;        // the unused number, "last" or a fixed number, or "-"
    }

    /// <summary>
    /// The small tables under data/ that carry every rule the generator does not derive: which assemblies
    /// are wrapped, the fixed renames, the hand-written wrappers and the classes that deviate.
    /// </summary>
    internal sealed class RuleTables
    {
        public List<WrappedAssembly> Assemblies = new List<WrappedAssembly>();
        public Dictionary<string, string> Renames = new Dictionary<string, string>(StringComparer.Ordinal);
        public Dictionary<string, HandWrittenWrapper> HandWritten =
            new Dictionary<string, HandWrittenWrapper>(StringComparer.Ordinal);
        public List<NumberingDeviation> Deviations = new List<NumberingDeviation>();

        public static RuleTables Load(string folder)
        {
            var tables = new RuleTables();
            foreach (string[] row in Rows(Path.Combine(folder, "assemblies.txt"), 2))
            {
                if (row[1] != "selected" && row[1] != "later")
                {
                    throw new FormatException("assemblies.txt: the state of " + row[0] + " must be 'selected' or 'later'");
                }
                tables.Assemblies.Add(new WrappedAssembly { Name = row[0], Selected = row[1] == "selected" });
            }
            foreach (string[] row in Rows(Path.Combine(folder, "renames.txt"), 2))
            {
                tables.Renames.Add(row[0], row[1]);
            }
            foreach (string[] row in Rows(Path.Combine(folder, "handwritten.txt"), 4))
            {
                tables.HandWritten.Add(row[0], new HandWrittenWrapper
                {
                    DotNetType = row[0],
                    Wrapper = row[1] == "-" ? null : row[1],
                    HelperIsHandWritten = row[2] == "yes",
                    Wraps = row[3] == "yes",
                });
            }
            foreach (string[] row in Rows(Path.Combine(folder, "deviations.txt"), 3))
            {
                if (row[0] != "gap" && row[0] != "itemtwin" && row[0] != "nobaseaccessor")
                {
                    throw new FormatException("deviations.txt: unknown kind '" + row[0] + "'");
                }
                tables.Deviations.Add(new NumberingDeviation { Kind = row[0], ClassName = row[1], Value = row[2] });
            }
            return tables;
        }

        /// <summary>The rows of a table: blank lines and '#' comments skipped, columns split on white space.</summary>
        private static IEnumerable<string[]> Rows(string path, int columns)
        {
            int lineNumber = 0;
            foreach (string line in File.ReadAllLines(path))
            {
                lineNumber++;
                string text = line.Trim();
                if (text.Length == 0 || text[0] == '#')
                {
                    continue;
                }
                string[] row = text.Split((char[])null, StringSplitOptions.RemoveEmptyEntries);
                if (row.Length != columns)
                {
                    throw new FormatException(string.Format("{0}:{1}: expected {2} columns, found {3}",
                        Path.GetFileName(path), lineNumber, columns, row.Length));
                }
                yield return row;
            }
        }
    }
}
