using System.Collections.Generic;

namespace VURurOrodozi.Tools
{
    /// <summary>One row of families.txt: a family of wrapper classes that differ by their count of type arguments.</summary>
    internal sealed class Family
    {
        public string Kind;
        public string Class;
        public string Cref;
        public int FirstCount;
        public int LastCount;
        public string Result;
        public string Parameters;
        public string Count;
        public string Note;
        public string Source;
        public int Line;

        /// <summary>Where the row is, for messages: families.txt:12.</summary>
        public string Where
        {
            get { return Source + ":" + Line; }
        }

        /// <summary>The platform type's name: the cref without its type-parameter list.</summary>
        public string Platform
        {
            get { int brace = Cref.IndexOf('{'); return brace < 0 ? Cref : Cref.Substring(0, brace); }
        }

        public IEnumerable<FamilyClass> Classes()
        {
            for (int count = FirstCount; count <= LastCount; count++)
                yield return new FamilyClass(this, count);
        }
    }
}
