using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace VURurOrodozi.DynamicLinq.Parser
{
    /// <summary>
    /// The ordered list of properties of one projection: the key under which the class factory keeps the
    /// class it generated for them.
    /// </summary>
    public class Signature : System.IEquatable<Signature>
    {
        private readonly ClrDynamicProperty[] _properties;
        private readonly int _hashCode;

        public Signature(IEnumerable<ClrDynamicProperty> properties)
        {
            if (properties == null)
                throw new System.ArgumentNullException("properties");
            _properties = new List<ClrDynamicProperty>(properties).ToArray();
            int hash = 0;
            foreach (ClrDynamicProperty p in _properties)
                hash ^= p.Name.GetHashCode() ^ p.PropertyType.GetHashCode();
            _hashCode = hash;
        }

        internal ClrDynamicProperty[] Properties
        {
            get { return _properties; }
        }

        [DispId(0)]
        public override int GetHashCode()
        {
            return _hashCode;
        }

        [DispId(1)]
        public override bool Equals(object obj)
        {
            return Equals(obj as Signature);
        }

        [DispId(1)]
        public bool Equals(Signature other)
        {
            if (other == null || _properties.Length != other._properties.Length)
                return false;
            for (int i = 0; i < _properties.Length; i++)
            {
                if (!string.Equals(_properties[i].Name, other._properties[i].Name, System.StringComparison.Ordinal) ||
                    _properties[i].PropertyType != other._properties[i].PropertyType)
                    return false;
            }
            return true;
        }
    }
}
