using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>One property of a projection class: its name and its type.</summary>
    [ComVisible(true)]
    public class ClrDynamicProperty
    {
        private readonly string _name;
        private readonly System.Type _type;

        public ClrDynamicProperty(string name, System.Type type)
        {
            if (name == null)
                throw new System.ArgumentNullException("name");
            if (type == null)
                throw new System.ArgumentNullException("type");
            _name = name;
            _type = type;
        }

        /// <summary>Made from automation: the type comes as the library's type wrapper.</summary>
        public ClrDynamicProperty(string name, Type type) : this(name, (System.Type)type)
        {
        }

        [DispId(0)]
        public string Name
        {
            get { return _name; }
        }

        [DispId(1)]
        public Type Type
        {
            get { return _type; }
        }

        internal System.Type PropertyType
        {
            get { return _type; }
        }
    }
}
