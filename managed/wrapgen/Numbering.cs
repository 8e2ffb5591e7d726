using System;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// Gives every member of a wrapper class its dispatch identifier: 0, 1, 2 … in declaration order, each
    /// property and each method once (overloads and twins count separately), except where a deviation of the
    /// class leaves a number unused (or the base-class accessor out, keeping its number free) or moves a
    /// member to the end or to a fixed number.
    /// </summary>
    internal static class Numbering
    {
        public static void Apply(WrapperClass wrapper, IEnumerable<NumberingDeviation> deviations)
        {
            bool dropBaseAccessor = false;
            foreach (NumberingDeviation deviation in deviations)
            {
                if (deviation.Kind == "nobaseaccessor")
                {
                    dropBaseAccessor = true;
                }
                else if (deviation.Kind == "gap")
                {
                    wrapper.Gaps.Add(int.Parse(deviation.Value, CultureInfo.InvariantCulture));
                }
                else
                {
                    AddItemTwin(wrapper, deviation.Value);
                }
            }
            if (dropBaseAccessor || wrapper.Gaps.Count > 0 || wrapper.Members.Any(m => m.NumberedLast || m.FixedDispId >= 0))
            {
                wrapper.Note = (wrapper.Note.Length > 0 ? wrapper.Note + "," : "") + "deviates";
            }
            int next = 0;
            foreach (WrapperMember member in wrapper.Members.Where(Sequential))
            {
                while (wrapper.Gaps.Contains(next))
                {
                    next++;
                }
                member.DispId = next++;
            }
            foreach (WrapperMember member in wrapper.Members.Where(m => m.NumberedLast))
            {
                member.DispId = next++;
            }
            foreach (WrapperMember member in wrapper.Members.Where(m => m.FixedDispId >= 0))
            {
                member.DispId = member.FixedDispId;
            }
            if (dropBaseAccessor)
            {
                // The class goes without As<Base>(); the number it would carry stays unused.
                WrapperMember accessor = wrapper.Members.FirstOrDefault(m => m.Twin == "base");
                if (accessor == null)
                {
                    throw new InvalidOperationException(wrapper.FullName + " has no base-class accessor to leave out");
                }
                wrapper.Gaps.Add(accessor.DispId);
                wrapper.Members.Remove(accessor);
            }
        }

        private static bool Sequential(WrapperMember member)
        {
            return member.Kind != MemberKinds.Invoke && !member.NumberedLast && member.FixedDispId < 0;
        }

        /// <summary>
        /// The dictionary classes carry a second Item, key and value typed ClrObject, right after the Item
        /// whose key is an object.
        /// </summary>
        private static void AddItemTwin(WrapperClass wrapper, string value)
        {
            int index = wrapper.Members.FindIndex(m => m.Kind == MemberKinds.Property && m.Name == "Item"
                                                      && m.Signature.Contains("Item[object "));
            if (index < 0)
            {
                throw new InvalidOperationException(wrapper.FullName + " has no Item with an object key for its ClrObject twin");
            }
            WrapperMember item = wrapper.Members[index];
            string key = item.Signature.Substring(item.Signature.IndexOf("[object ", StringComparison.Ordinal) + 8);
            key = key.Substring(0, key.IndexOf(']'));
            string accessors = item.Signature.Substring(item.Signature.IndexOf('{'));
            var twin = new WrapperMember
            {
                Kind = MemberKinds.Property,
                Name = "Item",
                Signature = SignatureMapping.ClrObject + " Item[" + SignatureMapping.ClrObject + " " + key + "] " + accessors,
                Source = item.Source,
                Twin = "item",
            };
            if (value == "last")
            {
                twin.NumberedLast = true;
            }
            else
            {
                twin.FixedDispId = int.Parse(value, CultureInfo.InvariantCulture);
            }
            wrapper.Members.Insert(index + 1, twin);
        }
    }
}
